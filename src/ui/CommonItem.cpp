/*
 * Draws one item cell from parts that init creates once and loadData then reuses. A load switches
 * the visibility of the parts, swaps the frames of the strip and the badge, hands the id to the
 * icon sprite, and lays everything out again. The last id, count and part are kept, both for the
 * getters and to skip a load that changes nothing. Hiding the number is a lasting state which
 * later loads respect.
 */
#include "ui/CommonItem.h"

#include <string>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "ui/ItemSprite.h"

using namespace engine;

namespace {
const Color3B kGrey(166, 166, 166);
}

CommonItem::~CommonItem() { ResourceManager::getInstance()->releaseResources(this); }

bool CommonItem::init() {
    if (!TableViewCell::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    itemId_ = 0;
    background_ = resources->createSprite(this, TexturesConst::ITEM_BG_BLACK);
    strip_ = resources->createSprite(this, TexturesConst::ITEM_NUM_BG_BLACK);
    lock_ = resources->createSprite(this, TexturesConst::ITEM_LOCK);
    rankBadge_ = resources->createSprite(this, TexturesConst::ACCESSORY_RANK_B);
    sourceMark_ = resources->createSprite(this, TexturesConst::ACCESSORY_SOURCE_FIREBASE);
    icon_ = new (std::nothrow) ItemSprite();
    // Handed to auto-release before its init runs, so the early return below needs no clean-up for
    // it.
    if (icon_ != nullptr) icon_->autorelease();
    if (background_ == nullptr || strip_ == nullptr || lock_ == nullptr || rankBadge_ == nullptr ||
        sourceMark_ == nullptr || icon_ == nullptr || !icon_->init())
        return false;

    addChild(background_);
    iconHolder_ = Node::create();
    // The holder is as large as the background, so the icon centres on the square and the badge
    // sits in its corner, not in that of the whole cell.
    iconHolder_->setContentSize(background_->getContentSize());
    addChild(iconHolder_);
    addChild(strip_);
    // A square 100 high over a strip of 28 gives a cell 128 high; layout pins one to the top and
    // the other to the bottom, so they stack without overlapping.
    setContentSize(Size(background_->getContentSize().width,
                        background_->getContentSize().height + strip_->getContentSize().height));

    addChild(lock_, 1);
    // The text on the lock is optional: the cell still initialises without it.
    if (LabelEx* na = LabelManager::createLabel(TextDefine::NA, 0, 24, kGrey, false)) {
        lock_->addChild(na);
        LayoutUtil::layoutParentCenter(na, 0, 0);
    }
    icon_->setVisible(false);
    iconHolder_->addChild(icon_, 2);

    countLabel_ = LabelManager::createLabel(std::string(), 0, 28, 0xFFFFEC, false);
    if (countLabel_ == nullptr) return false;
    countLabel_->enableOutline(Color4B(0, 0, 0, 255), 1);
    countLabel_->setVisible(false);
    strip_->addChild(countLabel_);

    iconHolder_->addChild(rankBadge_, 2);
    // Matches the badge frame loaded above, so a fragment of rank 1 needs no swap.
    shownRank_ = 1;
    sourceMark_->setScale(0.35f);
    sourceMark_->setVisible(false);
    addChild(sourceMark_, 2);
    layout();
    return true;
}

void CommonItem::layout() {
    LayoutUtil::layoutParentTop(background_, 0, 0);
    LayoutUtil::layoutParentTop(iconHolder_, 0, 0);
    LayoutUtil::layoutParentTop(lock_, 0, 0);
    LayoutUtil::layoutParentBottom(strip_, 0, 0);
    LayoutUtil::layoutParentCenter(icon_, 0, 0);
    LayoutUtil::layoutParentCenter(countLabel_, 0, 0);
    LayoutUtil::layoutParentLeftTop(sourceMark_, 0, 0);
    LayoutUtil::layoutParentRightBottom(rankBadge_, 0, 0);
}

void CommonItem::loadData(int itemId, int count, int part) {
    if (itemId == itemId_ && count == count_ && part == part_) return;
    lock_->setVisible(itemId == 0);
    // An empty cell has no count, and after hideNumber no load brings it back.
    countLabel_->setVisible(itemId != 0 && !numberHidden_);
    icon_->setVisible(itemId != 0);
    // A count of 5 with part -1 reads "5"; with part 3 it reads "3 / 5".
    countLabel_->setString(part == -1 ? std::to_string(count) : std::to_string(part) + " / " + std::to_string(count));
    countLabel_->setColor(numColor_);
    sourceMark_->setVisible(false);
    const bool fragment = MaterialMgr::isAccessoryFragment(itemId);
    rankBadge_->setVisible(fragment);
    if (fragment) {
        const int rank = AccessoryMgr::getRank(itemId);
        if (rank != shownRank_) {
            // Ranks start at 1 and the icon index at 0, so rank 3 takes icon 2.
            if (SpriteFrame* frame =
                    ResourceManager::getInstance()->createFrame(this, ResourceClass::getRankIcon(rank - 1)))
                rankBadge_->setSpriteFrame(frame);
            shownRank_ = rank;
        }
        background_->setVisible(false);
        // Ranks 1 and 2 keep the black strip; rank 3 and above get the gold one.
        gold_ = rank > 2;
    } else {
        gold_ = MaterialMgr::isCube(itemId);
        // Cubes lose the dark square as fragments do. It is only hidden, so its size still counts
        // in hideNumber.
        background_->setVisible(!gold_);
    }
    const char* stripPath = gold_ ? TexturesConst::ITEM_NUM_BG_GOLD : TexturesConst::ITEM_NUM_BG_BLACK;
    if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, stripPath))
        strip_->setSpriteFrame(frame);
    icon_->loadData(itemId, true);
    itemId_ = itemId;
    count_ = count;
    part_ = part;
    // The new text and frames may differ in size, so the centred and cornered parts are placed
    // afresh.
    layout();
}

void CommonItem::hideNumber() {
    numberHidden_ = true;
    setContentSize(background_->getContentSize());
    strip_->setVisible(false);
    countLabel_->setVisible(false);
    // Needed because the parts are placed relative to the cell, whose height has just shrunk.
    layout();
}

void CommonItem::enableItemTouch(bool enabled) { icon_->enableTouch(enabled); }

void CommonItem::setTouchSwallow(bool swallow) { icon_->setTouchSwallow(swallow); }

void CommonItem::setNumColor(const engine::Color3B& color) {
    numColor_ = color;
    // Before init there is no label yet; the stored colour then reaches it through loadData.
    if (countLabel_ != nullptr) countLabel_->setColor(color);
}

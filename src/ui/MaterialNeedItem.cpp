/*
 * Shows one required material as an icon above a strip reading "need / owned", or a padlock with
 * "N/A" when there is none. init() builds both looks and leaves the empty one showing; loadData()
 * switches between them and can be called again on the same node. Both end in layout(), which
 * places parts that depend on one another.
 */
#include "ui/MaterialNeedItem.h"

#include <string>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/NumberLabel.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/MaterialMgr.h"
#include "ui/ItemSprite.h"

using namespace engine;

MaterialNeedItem::~MaterialNeedItem() { ResourceManager::getInstance()->releaseResources(this); }

bool MaterialNeedItem::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::ITEM_BG_BLACK);
    lock_ = resources->createSprite(this, TexturesConst::ITEM_LOCK);
    strip_ = resources->createSprite(this, TexturesConst::ITEM_NUM_BG_BLACK);
    icon_ = new (std::nothrow) ItemSprite();
    if (icon_ != nullptr) icon_->autorelease();
    // init() on the icon comes last, so short-circuiting keeps it from being called on null. The
    // icon is already autoreleased, so returning here does not leak it.
    if (background_ == nullptr || lock_ == nullptr || strip_ == nullptr || icon_ == nullptr || !icon_->init())
        return false;
    addChild(background_);
    addChild(lock_);
    addChild(icon_);
    icon_->setVisible(false);
    addChild(strip_);
    // An empty row writes its "N/A" on the number strip, under the padlock rather than over it.
    naText_ = LabelManager::createLabel(TextDefine::NA, 0, 24, Color3B(166, 166, 166), false);
    if (naText_ != nullptr) {
        strip_->addChild(naText_);
        LayoutUtil::layoutParentCenter(naText_, 0, 0);
    }
    // The strip hangs below the background, so the heights add up: 100 and 30 would give 130.
    setContentSize(Size(background_->getContentSize().width,
                        background_->getContentSize().height + strip_->getContentSize().height));

    needText_ = LabelManager::createLabel(std::string(), 0, 24, 0xFFFFEC, false);
    ownedNumber_ = LabelManager::createNumberLabel(0, 24, 0xFFFFEC, "%d", 0);
    if (needText_ == nullptr || ownedNumber_ == nullptr) return false;
    needText_->enableOutline(Color4B(0, 0, 0, 255), 1);
    // Anchored at its right edge, while the owned number is anchored at its left: the two meet
    // near the strip's middle and grow outwards.
    needText_->setAnchorPoint(Vec2(1, 0.5f));
    needText_->setVisible(false);
    ownedNumber_->enableOutline(Color4B(0, 0, 0, 255), 1);
    ownedNumber_->setAnchorPoint(Vec2(0, 0.5f));
    ownedNumber_->setNumberAction(false);
    ownedNumber_->setString(std::string());
    ownedNumber_->setVisible(false);
    strip_->addChild(needText_);
    strip_->addChild(ownedNumber_);
    layout();
    return true;
}

void MaterialNeedItem::layout() {
    LayoutUtil::layoutParentTop(background_, 0, 0);
    LayoutUtil::layoutParentTop(lock_, 0, 0);
    LayoutUtil::layoutParentTop(icon_, 0, 0);
    LayoutUtil::layoutBottom(strip_, background_, 0, 0);
    // The need text goes first, its right edge 3 units past the strip's centre, because the owned
    // number is then placed against it.
    LayoutUtil::layout(needText_, 1, 0.5f, strip_, 0.5f, 0.5f, true, 3, 0);
    LayoutUtil::layoutRight(ownedNumber_, needText_, 0, 0);
}

void MaterialNeedItem::loadData(int itemId, int need, int owned) {
    // Id 0 stands for an empty slot. Visibility is set both ways here, so a reused node keeps
    // nothing from its previous item.
    const bool empty = itemId == 0;
    lock_->setVisible(empty);
    if (naText_ != nullptr) naText_->setVisible(empty);
    needText_->setVisible(!empty);
    ownedNumber_->setVisible(!empty);
    icon_->setVisible(!empty);
    background_->setVisible(!MaterialMgr::isAccessoryFragment(itemId));
    if (!empty) {
        ownedNumber_->setNumberAction(true);
        needText_->setString(std::to_string(need) + " / ");
        // Need 5 with 3 owned gives "5 / " and 3 in SHORT_COLOR; owning exactly 5 already gives
        // MET_COLOR.
        const Color3B color = owned < need ? SHORT_COLOR : MET_COLOR;
        needText_->setColor(color);
        ownedNumber_->setColor(color);
        ownedNumber_->setNumber(owned);
        icon_->loadData(itemId, true);
        // If the frame cannot be created, the background keeps the one it has.
        if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, TexturesConst::ITEM_BG_BLACK))
            background_->setSpriteFrame(frame);
    } else {
        needText_->setString(std::string());
        ownedNumber_->setNumberAction(false);
        ownedNumber_->setString(std::string());
    }
    // The strings, and perhaps the background frame, have just changed size, so the positions are
    // worked out again.
    layout();
}

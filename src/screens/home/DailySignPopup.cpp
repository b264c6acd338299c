/*
 * Builds the sign-in grid once, then marks cells in place as days are claimed. init sizes the
 * popup, fits the grid to its panel, has updateData load and decorate the cells, and last masks
 * the days already claimed. A tap reaches onSign, which signs through DailySignMgr and marks the
 * same cell with addMask. Days count from 1 and cells from 0, so the two differ by one throughout.
 */
#include "screens/home/DailySignPopup.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/DailySaver.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/DailySignMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"
#include "ui/ItemContainer.h"

using namespace engine;

// Gives back the reference init took on the frame; the pointer is still null when init stopped
// before creating it.
DailySignPopup::~DailySignPopup() {
    ResourceManager::getInstance()->releaseResources(this);
    if (todayFrame_ != nullptr) todayFrame_->release();
}

bool DailySignPopup::init() {
    if (!CommonPopup::init()) return false;
    setTitle(StringManager::getInstance()->getString(TextDefine::SIGN_IN));
    if (okButton_ != nullptr) okButton_->setVisible(false);
    if (closeButton_ != nullptr) closeButton_->setName("close");
    grid_ = createAutoreleased<ItemContainer>();
    if (grid_ == nullptr) return false;
    infoBg_->addChild(grid_);
    // Must come before the grid is scaled, because the scale is worked out from the panel width
    // set here: 892 - 26 = 866, which gives 864 / 1134, about 0.76.
    setContentSize(Size(WIDTH, HEIGHT));
    grid_->setContentSize(Size(GRID_WIDTH, GRID_HEIGHT));
    grid_->setScale((infoBg_->getContentSize().width - 2) / GRID_WIDTH);
    grid_->setOverMove(false);
    grid_->setCallback([this](Ref*) { onSign(); });
    grid_->setSelectSpriteVisible(false);
    todayFrame_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ITEM_SELECTED);
    if (todayFrame_ == nullptr) return false;
    todayFrame_->setScale(1.3f);
    // updateData and onSign both detach the frame from its parent. Without this extra reference,
    // detaching could free it while todayFrame_ still points to it.
    todayFrame_->retain();
    layout();
    updateData();
    // The saver's number is read as one past the last claimed day: 4 masks cells 0 to 2, and 1
    // masks none.
    const int claimed = saverOf<DailySaver>()->getSignDayNum() - 1;
    for (int i = 0; i < claimed && grid_->getItem(i) != nullptr; ++i) addMask(i);
    return true;
}

void DailySignPopup::setContentSize(const Size& size) {
    CommonPopup::setContentSize(size);
    // Taller than the frame's own, for the OK button is hidden.
    if (infoBg_ != nullptr) infoBg_->setPreferredSize(Size(size.width - 26, size.height - 102));
}

void DailySignPopup::layout() {
    CommonPopup::layout();
    if (grid_ != nullptr) LayoutUtil::layoutParentCenter(grid_);
}

void DailySignPopup::updateData() {
    DailySignMgr* sign = DailySignMgr::getInstance();
    ItemAmounts rewards;
    for (int day = 1; day <= sign->getItemCount(); ++day) rewards.push_back(sign->getItemData(day));
    grid_->loadData(rewards);
    // Cancels the grid's scale so that numbers and badges keep their own size: at a grid scale of
    // 0.76 they get about 1.31.
    const float unscale = 1.0f / grid_->getScale();
    StringManager* strings = StringManager::getInstance();
    for (int i = 0; CommonItem* cell = grid_->getItem(i); ++i) {
        const int day = i + 1;
        cell->setName("sign_day_" + std::to_string(day));
        if (Node* bg = cell->getBgNode()) {
            LabelEx* number = LabelManager::createLabel(MStringUtils::toString(day), 0, 100,
                                                        cell->isGold() ? 0x947B35 : 0x505050, false);
            if (number != nullptr) {
                number->setName("sign_day_number");
                bg->addChild(number);
                number->setScale(unscale);
                LayoutUtil::layoutParentCenter(number);
            }
        }
        if (sign->isSignDay(day)) {
            // A node has one parent at a time, so the frame is detached before it joins today's
            // cell.
            todayFrame_->removeFromParent();
            cell->addChild(todayFrame_, 10);
            LayoutUtil::layoutParentTop(todayFrame_);
            // Today's cell is the one to tap.
            cell->setName("claim");
        }
        const int vip = sign->getVipDouble(day);
        if (vip >= 1) {
            Sprite* badge = ResourceManager::getInstance()->createSprite(this, TexturesConst::SIGN_VIP_DOUBLE_BG);
            LabelEx* text = LabelManager::createLabel(strings->getString(TextDefine::VIP) + " " + std::to_string(vip) +
                                                          " " + strings->getString(TextDefine::DOUBLE),
                                                      0, 14, 0xFFF5A6, false);
            if (badge == nullptr || text == nullptr) continue;
            badge->setName(BADGE_NAME);
            cell->addChild(badge, 5);
            badge->setScale(unscale);
            LayoutUtil::layoutParentLeftBottom(badge, 2, 32);
            badge->addChild(text);
            LayoutUtil::layoutParentLeft(text, 5, 0);
        }
    }
}

void DailySignPopup::addMask(int index) {
    CommonItem* cell = grid_->getItem(index);
    if (cell == nullptr) return;
    LayerColor* mask =
        LayerColor::create(Color4B(0, 0, 0, 127), cell->getContentSize().width, cell->getContentSize().height);
    Sprite* stamp = ResourceManager::getInstance()->createSprite(this, TexturesConst::CLEAR);
    // Both pieces exist before either is attached, so a failure leaves the cell unmarked instead
    // of darkened without a stamp.
    if (mask == nullptr || stamp == nullptr) return;
    mask->setName(MASK_NAME);
    // Makes the layer's position refer to its anchor point, which the centring below relies on.
    mask->setIgnoreAnchorPointForPosition(false);
    cell->addChild(mask, 10);
    LayoutUtil::layoutParentCenter(mask);
    stamp->setName(STAMP_NAME);
    cell->addChild(stamp, 11);
    stamp->setRotation(-5);
    LayoutUtil::layoutParentRightBottom(stamp, 0, 32);
}

// Takes the day from the selected cell, so cell 4 stands for day 5, and leaves at once when the
// manager does not have that day open for signing. The grid is not reloaded: the mask, the frame
// and the cell's name are changed in place, and the "claim" name gives way to the day's own.
void DailySignPopup::onSign() {
    const int index = grid_->getSelectedIndex();
    const int day = index + 1;
    DailySignMgr* sign = DailySignMgr::getInstance();
    if (!sign->isSignDay(day)) return;
    const ItemAmount granted = sign->signDay(day);
    addMask(index);
    // What the manager granted, doubled or not.
    if (granted.second > 0) SceneManager::getInstance()->showReward(granted.first, granted.second, nullptr);
    todayFrame_->removeFromParent();
    if (CommonItem* cell = grid_->getItem(index)) cell->setName("sign_day_" + std::to_string(day));
}

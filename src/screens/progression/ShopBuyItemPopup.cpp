/*
 * Lets the player pick a quantity on a slider and buy that many of one shop row. The slider is the
 * source of the quantity: its callback runs updateNum(), which derives count_, total_, the price
 * label and the cell from it. A material update event runs updateData(), which puts the slider
 * back to 1 and recomputes the price colour from the new balance. onBuy() leaves the decision to
 * ShopMgr and only reacts to its result code.
 */
#include "screens/progression/ShopBuyItemPopup.h"

#include <algorithm>

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/ShopItemConfig.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "ui/CommonItem.h"
#include "ui/MineSlider.h"
#include "ui/PriceNode.h"

using namespace engine;

ShopBuyItemPopup* ShopBuyItemPopup::create(int configId) {
    const ShopItemConfigItem* row = ShopItemConfig::getConfig()->getItemByConfigId(configId);
    if (row == nullptr) return nullptr;
    // The row's item type becomes itemId_, which the cell and the reward display use; configId_ is
    // what the purchase itself is made with.
    return createAutoreleased<ShopBuyItemPopup>(configId, row->getItemType(), row->getPrice());
}

ShopBuyItemPopup::~ShopBuyItemPopup() = default;

bool ShopBuyItemPopup::init() {
    if (!CommonPopup::init()) return false;
    background_->setPreferredSize(Size(460, 514));
    infoBg_->setPreferredSize(Size(434, 350));
    setContentSize(background_->getContentSize());
    buyButton_ = HighlightButton::create(TexturesConst::COMMON_GRADIENT_BTN, [this](Ref*) { onBuy(); });
    price_ = PriceNode::create(0, PRICE_CRYSTAL, 30, 3);
    if (buyButton_ == nullptr || price_ == nullptr) return false;
    buyButton_->setName("shop_buy_confirm");
    replaceOkButton(buyButton_);
    menu_->setContentSize(getContentSize());
    buyButton_->addChild(price_, 3);

    StringManager* strings = StringManager::getInstance();
    setTitle(strings->getString(TextDefine::BUY));
    tip_ = LabelManager::createLabel(strings->getString(TextDefine::SLIDE_TIP), 0, 24, 0xFFFFEC, false);
    cell_ = createAutoreleased<CommonItem>();
    slider_ = createAutoreleased<MineSlider>();
    if (tip_ == nullptr || cell_ == nullptr || slider_ == nullptr) return false;
    infoBg_->addChild(tip_);
    cell_->loadData(itemId_, 0, 0);
    infoBg_->addChild(cell_);
    infoBg_->addChild(slider_);
    // The layout is redone after each change because the cell and the price have just been given
    // new contents.
    slider_->setSliderCallback([this](Ref*, SliderEventType type) {
        if (type != SliderEventType::PercentChanged) return;
        updateNum();
        layout();
    });
    layout();
    updateData();
    return true;
}

void ShopBuyItemPopup::layout() {
    CommonPopup::layout();
    // slider_ is assigned after the other controls placed here, so a call before that point does
    // the base layout only.
    if (slider_ == nullptr) return;
    LayoutUtil::layoutParentTop(cell_, 0, -20);
    // Placed relative to the cell, so the cell must already have its position.
    LayoutUtil::layoutBottom(slider_, cell_, 0, -50);
    LayoutUtil::layoutParentBottom(tip_, 0, 20);
    LayoutUtil::layoutParentBottom(buyButton_, 0, 10);
    LayoutUtil::layoutParentCenter(price_);
}

void ShopBuyItemPopup::onEnter() {
    CommonPopup::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateMaterial, [this](EventCustom*) { updateData(); }, this);
}

void ShopBuyItemPopup::onExit() {
    // The registered handler captures this, so it is removed whenever the popup leaves the scene
    // and added again in onEnter().
    CustomEventMgr::getInstance()->removeAllEvents(this);
    CommonPopup::onExit();
}

void ShopBuyItemPopup::updateData() {
    count_ = 1;
    slider_->setMaxPercent(MAX_COUNT);
    slider_->setPercent(1);
    updateNum();
    layout();
}

void ShopBuyItemPopup::updateNum() {
    count_ = slider_->getPercent();
    // The quantity is never below 1.
    if (count_ < 1) {
        // A slider value of 0 is written back as 1, so the slider and count_ agree.
        slider_->setPercent(1);
        count_ = 1;
    }
    // Multiplied in 64 bits: 100 pieces at 30,000,000 make 3,000,000,000, more than an int holds.
    // The label then shows 2,147,483,647, while the affordability test below still uses the full
    // total.
    total_ = int64_t{count_} * unitPrice_;
    price_->setNumber(static_cast<int>(std::min<int64_t>(total_, INT32_MAX)));
    cell_->loadData(itemId_, count_, -1);
    const bool affordable = GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL) >= total_;
    price_->setColor(affordable ? Color3B(255, 255, 255) : Color3B(255, 0, 0));
}

void ShopBuyItemPopup::onBuy() {
    // Copied first because updateData() sets count_ to 1 on a material update; the reward then
    // shows the quantity bought even if that event arrives during the purchase.
    const int count = count_;
    const int code = ShopMgr::getInstance()->buyShopItem(configId_, count);
    SceneManager* scenes = SceneManager::getInstance();
    // Handled apart from the other failures, since it leads to the recharge popup and not to an
    // error message. The button stays enabled while the price is red, so this branch can be
    // reached by a tap.
    if (code == ResultCode::NOT_ENOUGH_CRYSTAL) {
        scenes->showRecharge();
        return;
    }
    if (code != ResultCode::OK) {
        scenes->showGameError(code);
        return;
    }
    scenes->showReward(itemId_, count, nullptr);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_BUY, false);
}

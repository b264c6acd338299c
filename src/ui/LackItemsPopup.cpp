/*
 * Turns a list of missing materials into whole packs with one crystal price and sells them in a
 * single tap. loadData() fills the packs and the total, both kept masked, and getPurchases() and
 * getPrice() unmask them. onSupplement() checks the crystals, charges, grants, saves, announces
 * the change, then runs the callback and closes. Between onEnter() and onExit() a material event
 * makes updatePrice() recolour the price.
 */
#include "ui/LackItemsPopup.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/ItemAutoSupplyConfig.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameSecurity.h"
#include "engine/core/Menu.h"
#include "managers/StringManager.h"
#include "ui/PopupMgr.h"
#include "ui/PriceNode.h"
#include "ui/UiServices.h"

using namespace engine;
using GameConstants::MATERIAL_CRYSTAL;

LackItemsPopup::~LackItemsPopup() = default;

bool LackItemsPopup::init() {
    if (!CommonPopup::init()) return false;
    price_ = GAME_SECURITY_INT(0);
    supplement_ = HighlightButton::create(TexturesConst::COMMON_GRADIENT_BTN, [this](Ref*) { onSupplement(); });
    priceNode_ = PriceNode::create(0, PRICE_CRYSTAL, 30, 0);
    if (supplement_ == nullptr || priceNode_ == nullptr) return false;
    menu_->addChild(supplement_);
    supplement_->addChild(priceNode_, 3);
    // Hidden, not removed: layout() still reads its position to place the auto-fill button.
    okButton_->setVisible(false);
    setTitle(StringManager::getInstance()->getString(TextDefine::AUTO_FILL));
    layout();
    return true;
}

void LackItemsPopup::loadData(const ItemAmounts& shortages, int unused) {
    (void)unused;
    ItemAmounts purchases;
    int price = 0;
    // A shortage of 7 whose row answers with 10 units for 20 crystals adds 10 to the purchases and
    // 20 to the price. A skipped material adds to neither, so the popup may cover only part of the
    // shortages.
    for (const ItemAmount& shortage : shortages) {
        const auto supply = ItemAutoSupplyConfig::getConfig()->getSupply(shortage.first, shortage.second);
        // A material without a row, or a row whose pack holds nothing, cannot be auto-filled.
        if (!supply || supply->units <= 0) continue;
        purchases.emplace_back(shortage.first, supply->units);
        price += supply->crystals;
    }
    RewardPopup::loadData(purchases, TextDefine::AUTO_FILL);
    purchases_.clear();
    for (const ItemAmount& purchase : purchases)
        purchases_.emplace_back(purchase.first, GAME_SECURITY_INT(purchase.second));
    price_ = GAME_SECURITY_INT(price);
    updatePrice();
    layout();
}

ItemAmounts LackItemsPopup::getPurchases() const {
    ItemAmounts plain;
    for (const ItemAmount& purchase : purchases_)
        plain.emplace_back(purchase.first, GAME_SECURITY_INT(purchase.second));
    return plain;
}

int LackItemsPopup::getPrice() const { return GAME_SECURITY_INT(price_); }

void LackItemsPopup::layout() {
    RewardPopup::layout();
    if (supplement_ == nullptr) return;
    supplement_->setPosition(okButton_->getPosition());
    LayoutUtil::layoutParentCenter(priceNode_, 0, 0);
}

void LackItemsPopup::onClose() { CommonPopup::onClose(); }

void LackItemsPopup::onEnter() {
    RewardPopup::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateMaterial, [this](EventCustom*) { updatePrice(); }, this);
}

void LackItemsPopup::onExit() {
    // The listener captures this, so it must be gone once the popup has left the stage.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    RewardPopup::onExit();
}

void LackItemsPopup::updatePrice() {
    const int price = getPrice();
    priceNode_->setNumber(price);
    const bool lacking = GameDataMgr::getInst(0)->getMaterial(MATERIAL_CRYSTAL) < price;
    priceNode_->setColor(lacking ? Color3B(255, 0, 0) : Color3B(255, 255, 255));
}

void LackItemsPopup::onSupplement() {
    // One purchase per popup, and only while it can close afterwards.
    if (bought_ || !isArmed() || isClosing()) return;
    const ItemAmounts purchases = getPurchases();
    const int price = getPrice();
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Holding exactly the price is enough. With less, the popup stays open and bought_ stays
    // false, so the player can tap again later.
    if (data->getMaterial(MATERIAL_CRYSTAL) < price) {
        if (ScreenPopupFactory* factory = UiServices::popupFactory())
            PopupMgr::getInstance()->addPopup(factory->createRechargePopup(), true);
        return;
    }
    // Holds a reference until the function returns, since the callback or onClose() may drop the
    // last other one.
    RefPtr<LackItemsPopup> keep(this);
    // Set before the balance changes, so a call that comes back in through the event or the
    // callback stops at the guard above.
    bought_ = true;
    data->updateMaterial(MATERIAL_CRYSTAL, -price, 0);
    data->updateMaterials(purchases, 0, true);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    if (callback_) {
        // Moved out and cleared first, so the callback runs at most once and can assign callback_
        // without destroying the function being run.
        Callback callback = std::move(callback_);
        callback_ = nullptr;
        callback(this);
    }
    onClose();
}

/*
 * Builds one tile for a purchase row and keeps its button, badges and bonus text in step with the
 * purchase state. init() creates the fixed parts once; onCheckStatus() then recomputes everything
 * that can change, reading the saved purchases, the server discount and the shop's pending
 * purchases. It runs at the end of init(), on entering the scene, on a purchase success event,
 * after a purchase has started and when the wait for a pending one runs out. The tile stores no
 * purchase state of its own, so repeated calls do no harm.
 */
#include "screens/progression/ShopCrystalItem.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "config/items/ShopPurchaseConfigItem.h"
#include "document/GameDataMgr.h"
#include "document/ShopSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/ServerDiscount.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "screens/progression/ShopBadge.h"
#include "screens/progression/ShopOfferPrice.h"
#include "screens/progression/ShopOfferTexts.h"

using namespace engine;

namespace {
// Height kept free at the bottom of the tile: the buy button is centred in it and the VIP banner
// stands directly above it.
constexpr float BUTTON_STRIP = 78;
// Key of the delayed status check, by which it can be cancelled or replaced.
const char* const RECHECK = "shop_crystal_recheck";
}  // namespace

ShopCrystalItem* ShopCrystalItem::create(const ShopPurchaseConfigItem* row) {
    if (row == nullptr) return nullptr;
    return createAutoreleased<ShopCrystalItem>(row);
}

// The sprites, including those of the badges, were requested with this tile as owner, and are
// given back under the same owner.
ShopCrystalItem::~ShopCrystalItem() { ResourceManager::getInstance()->releaseResources(this); }

int ShopCrystalItem::getType() const { return row_ != nullptr ? row_->getType() : 0; }

bool ShopCrystalItem::init() {
    if (!TableViewCell::init() || row_ == nullptr) return false;
    const int type = row_->getType();
    // Failing here makes create() return null, so an owned forever card gets no tile.
    if (type == ShopOfferTexts::FOREVER_CARD && saverOf<ShopSaver>()->getForeverCard()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::SHOP_SOLD_CUBE_BG);
    vipBanner_ = resources->createSprite(this, TexturesConst::SHOP_VIPEXP_BANNER);
    icon_ = resources->createSprite(this, ShopOfferTexts::icon(*row_));
    if (background_ == nullptr || vipBanner_ == nullptr || icon_ == nullptr) return false;
    addChild(background_);
    // The tile takes the size of its background; the menu copies that size further down, so this
    // has to come first.
    setContentSize(background_->getContentSize());
    addChild(vipBanner_, 1);
    LabelEx* vipLabel = LabelManager::createLabel(ShopOfferTexts::vipExp(*row_), 0, 24, 0x33FFFF, false);
    if (vipLabel == nullptr) return false;
    vipBanner_->addChild(vipLabel);
    LayoutUtil::layoutParentCenter(vipLabel);

    buyButton_ = HighlightButton::create(TexturesConst::SHOP_BTN_BUY_1, [this](Ref*) { onBuy(); });
    if (buyButton_ == nullptr) return false;
    buyButton_->setName(ShopOfferTexts::buttonName(*row_));
    buyButton_->setText(ShopOfferPrice::text(*row_), 3, 30, 0xFFFFFF, Vec2(0, 0));
    Menu* menu = Menu::create({buyButton_});
    menu->setPosition(0, 0);
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    menu_ = menu;

    nameLabel_ = LabelManager::createLabel(ShopOfferTexts::name(*row_), 0, 30, 0xFFFFEC, false);
    bonusLabel_ = LabelManager::createLabel("", 0, 26, 0x66CC00, false);
    if (nameLabel_ == nullptr || bonusLabel_ == nullptr) return false;
    bonusLabel_->enableOutline(Color4B(0, 0, 0, 255), 1);
    addChild(nameLabel_);
    addChild(bonusLabel_, 2);
    addChild(icon_);
    // Other offer types leave both badge pointers null, which is why layout() and onCheckStatus()
    // test them.
    if (type == ShopOfferTexts::CRYSTAL_PACK && !initPackBadges()) return false;
    onCheckStatus();
    layout();
    return true;
}

bool ShopCrystalItem::initPackBadges() {
    StringManager* strings = StringManager::getInstance();
    const int rate = row_->getFirstRate();
    // A rate of 3 shows the triple text and 2 the double text; with another rate the pack has no
    // first-purchase badge.
    if (rate == 2 || rate == 3) {
        firstBadge_ = ShopBadge::create(this, TexturesConst::SHOP_FIRST_CHARGE,
                                        strings->getString(rate == 3 ? TextDefine::TRIPLE : TextDefine::DOUBLE),
                                        strings->getString(TextDefine::FIRST), -15);
        if (firstBadge_ == nullptr) return false;
        addChild(firstBadge_, 1);
    }
    // Built even when no discount is running, because onCheckStatus() switches its visibility and
    // refreshes the percentage later.
    discountBadge_ =
        ShopBadge::create(this, TexturesConst::SHOP_VIP_BG, std::to_string(ServerDiscount::getDiscountExtra()) + "%",
                          strings->getString(TextDefine::EXTRA), 15, &discountLabel_);
    if (discountBadge_ == nullptr) return false;
    addChild(discountBadge_, 1);
    return true;
}

void ShopCrystalItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(nameLabel_, 0, -10);
    LayoutUtil::layoutParentCenter(icon_, 0, 39);
    // Centres the button in the strip: a button 58 high gets (78 - 58) / 2 = 10 below it.
    LayoutUtil::layoutParentBottom(buyButton_, 0, (BUTTON_STRIP - buyButton_->getContentSize().height) / 2);
    LayoutUtil::layoutParentBottom(vipBanner_, 0, BUTTON_STRIP);
    LayoutUtil::layoutBottom(bonusLabel_, nameLabel_);
    // The badges stand beside the offer's picture, clear of its name and bonus above.
    if (firstBadge_ != nullptr) LayoutUtil::layoutParentLeft(firstBadge_, 4, 39);
    if (discountBadge_ != nullptr) LayoutUtil::layoutParentRight(discountBadge_, -4, 39);
}

void ShopCrystalItem::onEnter() {
    TableViewCell::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::Item_PurchaseSuccess, [this](EventCustom*) { onCheckStatus(); }, this);
    // A cell scrolled out of view heard no delivery meanwhile.
    onCheckStatus();
}

void ShopCrystalItem::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    // Stops the delayed check while the tile is out of the scene; onEnter() runs onCheckStatus(),
    // which schedules it again if the purchase is still pending.
    unschedule(RECHECK);
    TableViewCell::onExit();
}

void ShopCrystalItem::onCheckStatus() {
    const int configId = row_->getConfigId();
    const int bought = saverOf<ShopSaver>()->getPurchaseTimes(configId);
    const bool discount = ServerDiscount::isInDiscount();
    if (firstBadge_ != nullptr) firstBadge_->setVisible(bought == 0);
    if (discountBadge_ != nullptr) {
        discountBadge_->setVisible(discount);
        discountLabel_->setString(std::to_string(ServerDiscount::getDiscountExtra()) + "%");
    }
    bonusLabel_->setString(ShopOfferTexts::bonus(ShopMgr::getInstance()->getCrystalExtra(configId)));
    // The bonus shows for an offer not bought yet or during a discount: with 2 purchases and no
    // discount it is hidden, with 0 purchases it is visible.
    bonusLabel_->setVisible(bought == 0 || discount);
    // Waits for the store's answer; a purchase the store never answers frees it after a while.
    ShopMgr* shop = ShopMgr::getInstance();
    // Checked again here because the card can be bought after init() let the tile through.
    const bool owned = getType() == ShopOfferTexts::FOREVER_CARD && saverOf<ShopSaver>()->getForeverCard();
    const bool pending = shop->isPurchasePending(configId);
    // A price of 0 cents also keeps the button disabled, so an offer without a positive price
    // cannot be bought.
    buyButton_->setEnabled(!owned && !pending && ShopOfferPrice::cents(*row_) > 0);
    // Cancelled first in every case, so at most one check is waiting and none remains once the
    // purchase is no longer pending.
    unschedule(RECHECK);
    if (pending)
        scheduleOnce([this](float) { onCheckStatus(); }, shop->getPendingPurchaseLeft(configId) / 1000.0f, RECHECK);
    // The bonus text may have changed its width, so the positions are computed again.
    if (nameLabel_ != nullptr) layout();
}

void ShopCrystalItem::onBuy() {
    // Once the purchase has started, the status is read at once, which disables the button if the
    // shop reports it as pending.
    if (ShopMgr::getInstance()->purchaseOffer(row_->getConfigId())) onCheckStatus();
}

/*
 * Builds a shop tile whose parts depend on the offer's type and keeps it in step with the purchase
 * state. init creates the widgets, then onCheckStatus sets texts, visibility and the button's
 * state and ends in layout. The same refresh runs on entering the scene, on a purchase success
 * event, after a purchase was started, and from a one-shot timer while a purchase is pending.
 */
#include "screens/progression/RechargeItem.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "base/util/ServerClock.h"
#include "config/TextDefine.h"
#include "config/items/ShopPurchaseConfigItem.h"
#include "document/ShopSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/ServerDiscount.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "screens/progression/ShopBadge.h"
#include "screens/progression/ShopOfferPrice.h"
#include "screens/progression/ShopOfferTexts.h"

using namespace engine;

namespace {
// Height kept at the tile's foot for the buy button. The banner stands on top of it and the button
// is centred in it: a button 58 high gets (78 - 58) / 2 = 10 below it.
constexpr float BUTTON_STRIP = 78;
constexpr float BADGE_SCALE = 0.7f;
// Key of the timer, by which a new refresh or leaving the scene cancels it.
const char* const RECHECK = "recharge_recheck";
}  // namespace

RechargeItem* RechargeItem::create(const ShopPurchaseConfigItem* row) {
    if (row == nullptr) return nullptr;
    return createAutoreleased<RechargeItem>(row);
}

// The pictures were requested with this tile as their owner, so the same pointer gives them up
// here.
RechargeItem::~RechargeItem() { ResourceManager::getInstance()->releaseResources(this); }

int RechargeItem::getType() const { return row_ != nullptr ? row_->getType() : 0; }

bool RechargeItem::init() {
    if (!Node::init() || row_ == nullptr) return false;
    const int type = row_->getType();
    // Tested before any picture is requested, so an offer that gets no tile costs no loading.
    if (type == ShopOfferTexts::FOREVER_CARD && saverOf<ShopSaver>()->getForeverCard()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::SHOP_ITEM_BG);
    vipBanner_ = resources->createSprite(this, TexturesConst::SHOP_VIPEXP_BANNER);
    icon_ = resources->createSprite(this, ShopOfferTexts::icon(*row_));
    buyButton_ = HighlightButton::create(TexturesConst::SHOP_BTN_BUY_1, [this](Ref*) { onBuy(); });
    titleLabel_ = LabelManager::createLabel(ShopOfferTexts::name(*row_), 0, 30, 0xFFFFEC, false);
    bonusLabel_ = LabelManager::createLabel("", 0, 26, 0x66CC00, false);
    daysLabel_ = LabelManager::createLabel("0", 0, 24, 0xFFFFEC, false);
    LabelEx* vip = LabelManager::createLabel(ShopOfferTexts::vipExp(*row_), 0, 24, 0x33FFFF, false);
    // Checked together before first use, so layout and onCheckStatus can use these widgets without
    // tests. After a successful init only the two badges may still be null.
    if (background_ == nullptr || vipBanner_ == nullptr || icon_ == nullptr || buyButton_ == nullptr ||
        titleLabel_ == nullptr || bonusLabel_ == nullptr || daysLabel_ == nullptr || vip == nullptr)
        return false;
    addChild(background_);
    // The menu below copies this size and the tile's layout measures against it, so it has to be
    // set first.
    setContentSize(background_->getContentSize());
    addChild(vipBanner_, 1);
    vipBanner_->addChild(vip);
    LayoutUtil::layoutParentCenter(vip);
    buyButton_->setName("recharge_" + std::to_string(row_->getConfigId()));
    buyButton_->setText(ShopOfferPrice::text(*row_), 3, 30, 0xFFFFFF, Vec2(0, 0));
    Menu* menu = Menu::create({buyButton_});
    menu->setPosition(0, 0);
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    addChild(titleLabel_, 1);
    bonusLabel_->enableOutline(Color4B(0, 0, 0, 255), 1);
    addChild(bonusLabel_, 2);
    icon_->setScale(0.7f);
    addChild(icon_);
    daysLabel_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
    daysLabel_->setVisible(false);
    addChild(daysLabel_, 1);

    if (type == ShopOfferTexts::CRYSTAL_PACK) {
        StringManager* strings = StringManager::getInstance();
        const int rate = row_->getFirstRate();
        // Rate 3 shows TRIPLE and rate 2 DOUBLE. With another rate firstBadge_ stays null, which
        // the later code tests for.
        if (rate == 2 || rate == 3) {
            firstBadge_ = ShopBadge::create(this, TexturesConst::SHOP_FIRST_CHARGE,
                                            strings->getString(rate == 3 ? TextDefine::TRIPLE : TextDefine::DOUBLE),
                                            strings->getString(TextDefine::FIRST), -15);
            if (firstBadge_ == nullptr) return false;
            addChild(firstBadge_, 2);
        }
        // Built even when no discount is running, so one that starts later needs just a new text
        // and visibility. The last argument receives the label inside the badge, which
        // onCheckStatus rewrites.
        discountBadge_ = ShopBadge::create(this, TexturesConst::SHOP_VIP_BG,
                                           std::to_string(ServerDiscount::getDiscountExtra()) + "%",
                                           strings->getString(TextDefine::EXTRA), 15, &discountLabel_);
        if (discountBadge_ == nullptr) return false;
        addChild(discountBadge_, 2);
    }
    onCheckStatus();
    layout();
    return true;
}

// Order counts here: the bonus hangs below the title and the days stand on the banner, so title
// and banner are placed before them. It runs after a refresh because new texts change the label
// sizes.
void RechargeItem::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentBottom(vipBanner_, 0, BUTTON_STRIP);
    LayoutUtil::layoutParentBottom(buyButton_, 0, (BUTTON_STRIP - buyButton_->getContentSize().height) / 2);
    LayoutUtil::layoutParentTop(titleLabel_, 0, -10);
    LayoutUtil::layoutBottom(bonusLabel_, titleLabel_);
    LayoutUtil::layoutParentCenter(icon_, 0, 39);
    LayoutUtil::layoutTop(daysLabel_, vipBanner_);
    // The tile is narrow: the badges, smaller, stand in its lower corners above the banner,
    // clear of the name, the bonus and the picture.
    const float aboveBanner = BUTTON_STRIP + vipBanner_->getContentSize().height + 4;
    for (engine::Node* badge : {static_cast<engine::Node*>(firstBadge_), static_cast<engine::Node*>(discountBadge_)})
        if (badge != nullptr) badge->setScale(BADGE_SCALE);
    if (firstBadge_ != nullptr) LayoutUtil::layoutParentLeftBottom(firstBadge_, 4, aboveBanner);
    if (discountBadge_ != nullptr) LayoutUtil::layoutParentRightBottom(discountBadge_, -4, aboveBanner);
}

void RechargeItem::onEnter() {
    Node::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::Item_PurchaseSuccess, [this](EventCustom*) { onCheckStatus(); }, this);
    // The tile does not listen while it is off the scene, so it catches up on what changed
    // meanwhile.
    onCheckStatus();
}

void RechargeItem::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    // The timer's callback uses this tile, so it is cancelled together with the listeners.
    unschedule(RECHECK);
    Node::onExit();
}

int RechargeItem::monthCardDaysLeft() {
    const ShopSaver* shop = saverOf<ShopSaver>();
    const int elapsed = ServerClock::getDayNum(shop->getMonthCardClaimTime());
    // With 30 days stored and 3 elapsed, 27 are left; if today's claim is still open the next line
    // makes it 28. The result can be zero or negative, and onCheckStatus then hides the label.
    int days = shop->getMonthCardDays() - elapsed;
    if (elapsed > 0 && ShopMgr::getInstance()->onClaimMonthCard(true) == ResultCode::OK) ++days;
    return days;
}

void RechargeItem::onCheckStatus() {
    const int configId = row_->getConfigId();
    const ShopSaver* shop = saverOf<ShopSaver>();
    const int bought = shop->getPurchaseTimes(configId);
    const bool discount = ServerDiscount::isInDiscount();
    if (firstBadge_ != nullptr) firstBadge_->setVisible(bought == 0);
    if (discountBadge_ != nullptr) {
        discountBadge_->setVisible(discount);
        discountLabel_->setString(std::to_string(ServerDiscount::getDiscountExtra()) + "%");
    }
    bonusLabel_->setString(ShopOfferTexts::bonus(ShopMgr::getInstance()->getCrystalExtra(configId)));
    bonusLabel_->setVisible(bought == 0 || discount);
    // An offer without a positive price keeps its button disabled.
    bool enabled = ShopOfferPrice::cents(*row_) > 0;
    if (getType() == ShopOfferTexts::FOREVER_CARD && shop->getForeverCard()) {
        enabled = false;
        buyButton_->setText(StringManager::getInstance()->getString(TextDefine::PURCHASED));
    }
    if (getType() == ShopOfferTexts::MONTH_CARD) {
        const int days = monthCardDaysLeft();
        daysLabel_->setString(std::to_string(days) + " " +
                              StringManager::getInstance()->getString(TextDefine::DAYS_REMAIN));
        daysLabel_->setVisible(days > 0);
    }
    ShopMgr* shopMgr = ShopMgr::getInstance();
    const bool pending = shopMgr->isPurchasePending(configId);
    buyButton_->setEnabled(enabled && !pending);
    // The old timer goes first, so repeated refreshes leave at most one waiting.
    unschedule(RECHECK);
    // The wait left is turned from milliseconds into seconds: 45000 gives 45. When it runs out,
    // the refresh looks again and either frees the button or sets the next timer.
    if (pending)
        scheduleOnce([this](float) { onCheckStatus(); }, shopMgr->getPendingPurchaseLeft(configId) / 1000.0f, RECHECK);
    if (titleLabel_ != nullptr && vipBanner_ != nullptr) layout();
}

void RechargeItem::onBuy() {
    // After a start the refresh disables the button at once and sets the timer; a refused purchase
    // leaves the tile as it is.
    if (ShopMgr::getInstance()->purchaseOffer(row_->getConfigId())) onCheckStatus();
}

/*
 * Offers a month card and a forever card side by side, each with a buy and a claim button on the
 * same spot. checkStatus decides which button of a pair shows and whether claiming is open, from
 * the codes of ShopMgr and the stored ShopSaver values. It runs at the end of initButtons, after a
 * successful claim, and on UI_CardUpdate while the page is on stage. Purchases are handed to
 * IAPHelper and change nothing on the page themselves.
 */
#include "screens/home/EventCardPage.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/ScreenPurchases.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/ShopSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "managers/GameDays.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "platform/IAPHelper.h"
#include "scenes/SceneManager.h"
#include "screens/home/EventPriceText.h"

using namespace engine;

namespace {

// Returns null when the button cannot be created; initButtons checks for that before adding any of
// them.
HighlightButton* cardButton(const std::string& text, const char* name, MenuItem::Callback callback) {
    HighlightButton* button = HighlightButton::create(TexturesConst::EVENT_BUTTON, std::move(callback));
    if (button == nullptr) return nullptr;
    button->setText(text, 3, 50, 0xFFFFFF, Vec2());
    button->setName(name);
    return button;
}

}  // namespace

EventCardPage::~EventCardPage() { ResourceManager::getInstance()->releaseResources(this); }

bool EventCardPage::init() {
    if (!Node::init() || !initBackground() || !initButtons()) return false;
    layout();
    return true;
}

// The background is the one required part, and its size becomes the page's size, which the menu
// and layout use later. Effects and particles are decoration: when they cannot be created, the
// page still opens without them.
bool EventCardPage::initBackground() {
    background_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::MONTH_CARD_BG);
    if (background_ == nullptr) return false;
    setContentSize(background_->getContentSize());
    addChild(background_);
    SpineData* effects = SpineDataCache::getInstance()->addSpineData(SpinesConst::UI_CARD_EFFECTS[1], 1);
    auto* golden = SkeletonAnimationExt::create(effects);
    auto* purple = SkeletonAnimationExt::create(effects);
    // The two skeletons are kept as a pair; if either is missing, neither is added and both
    // members stay null, which layout checks.
    if (golden != nullptr && purple != nullptr) {
        golden->setAnimationExt(0, "jinse", true);
        purple->setAnimationExt(0, "zise", true);
        addChild(golden, 1);
        addChild(purple, 1);
        goldenEffect_ = golden;
        purpleEffect_ = purple;
    }
    goldenParticles_ = ParticleSystem::create(PlistsConst::CARD_PARTICLE_GOLDEN[0]);
    purpleParticles_ = ParticleSystem::create(PlistsConst::CARD_PARTICLE_PURPLE_2[0]);
    if (goldenParticles_ != nullptr) addChild(goldenParticles_, 2);
    if (purpleParticles_ != nullptr) addChild(purpleParticles_, 2);
    return true;
}

bool EventCardPage::initButtons() {
    IAPHelper* store = IAPHelper::getInstance();
    const std::string claim = StringManager::getInstance()->getString(TextDefine::CLAIM);
    // The price text is made once, when the page is built; checkStatus does not renew it.
    monthBuy_ = cardButton(EventPriceText::fromCents(store->getItemPrice(IAPHelper::MONTH_CARD_ID)), "buy_month_card",
                           [this](Ref*) { onPurchaseMonthCard(); });
    monthClaim_ = cardButton(claim, "claim_month_card", [this](Ref*) { onClaimMonthCard(); });
    foreverBuy_ = cardButton(EventPriceText::fromCents(store->getItemPrice(IAPHelper::FOREVER_CARD_ID)),
                             "buy_forever_card", [this](Ref*) { onPurchaseForeverCard(); });
    foreverClaim_ = cardButton(claim, "claim_forever_card", [this](Ref*) { onClaimForeverCard(); });
    days_ = LabelManager::createLabel("", 0, 24, 0xFFF5A6, false);
    menu_ = Menu::create();
    if (monthBuy_ == nullptr || monthClaim_ == nullptr || foreverBuy_ == nullptr || foreverClaim_ == nullptr ||
        days_ == nullptr || menu_ == nullptr)
        return false;
    menu_->setContentSize(getContentSize());
    menu_->setPosition(0, 0);
    for (HighlightButton* button : {monthBuy_, monthClaim_, foreverBuy_, foreverClaim_}) menu_->addChild(button);
    addChild(menu_, 3);
    addChild(days_, 3);
    // Needs all four buttons and the days label, so it has to stay behind the null check above.
    checkStatus();
    return true;
}

void EventCardPage::layout() {
    const Size size = getContentSize();
    LayoutUtil::layoutParentCenter(background_);
    for (auto [button, share] : {std::pair{monthBuy_, 0.25f}, std::pair{foreverBuy_, 0.75f}}) {
        const Size own = button->getContentSize();
        // Centres the button on its share of the width whatever its anchor. On a page 1000 wide, a
        // button 200 wide with anchor 0 at share 0.25 gets x = 250 - 100 = 150 and spans 150 to
        // 350. The y value likewise puts its lower edge at 35.
        button->setPosition(size.width * share - own.width * (0.5f - button->getAnchorPoint().x),
                            35 + own.height * button->getAnchorPoint().y);
    }
    LayoutUtil::layoutCenter(monthClaim_, monthBuy_);
    LayoutUtil::layoutCenter(foreverClaim_, foreverBuy_);
    // The menu covers the page from its origin, so its buttons' boxes are in page space.
    const Rect claim = monthClaim_->getBoundingBox();
    // With the anchor at the top centre, the text hangs directly below the claim button.
    days_->setAnchorPoint(Vec2(0.5f, 1));
    days_->setPosition(claim.getMidX(), claim.getMinY());
    if (goldenEffect_ != nullptr) goldenEffect_->setPosition(236, 412);
    if (purpleEffect_ != nullptr) purpleEffect_->setPosition(727, 412);
    if (goldenParticles_ != nullptr) goldenParticles_->setPosition(236, 412);
    if (purpleParticles_ != nullptr) purpleParticles_->setPosition(727, 412);
}

void EventCardPage::onEnter() {
    Node::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_CardUpdate, [this](EventCustom*) { checkStatus(); }, this);
}

void EventCardPage::onExit() {
    // The listener captures this page, so it is dropped when the page leaves the stage; onEnter
    // registers it again.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    Node::onExit();
}

void EventCardPage::checkStatus() {
    ShopMgr* shop = ShopMgr::getInstance();
    const ShopSaver* saver = saverOf<ShopSaver>();
    // Passing true asks for the state of the claim, while the claim handlers pass false to carry
    // it out.
    const int month = shop->onClaimMonthCard(true);
    const int since = GameDays::serverDayNum(saver->getMonthCardClaimTime());
    const int stored = saver->getMonthCardDays();

    // NOT_ACTIVE alone brings up the buy button. Any other code shows the claim button, which is
    // greyed unless the code is OK.
    monthBuy_->setVisible(month == ResultCode::NOT_ACTIVE);
    foreverBuy_->setVisible(!saver->getForeverCard());
    monthClaim_->setVisible(!monthBuy_->isVisible());
    foreverClaim_->setVisible(!foreverBuy_->isVisible());

    std::string daysText;
    if (monthClaim_->isVisible()) {
        // Must be set before the days are counted, because the sum below reads the button's
        // enabled state.
        monthClaim_->setEnabled(month == ResultCode::OK);
        // An open claim adds one day back once since is above 0. With 30 stored and since at 3
        // this gives 28 while the claim is open and 27 when it is not; with since at 0 it stays
        // 30. A result of 0 or less shows no text.
        const int left = stored - since + (since > 0 && monthClaim_->isEnabled() ? 1 : 0);
        if (left > 0)
            daysText = std::to_string(left) + " " + StringManager::getInstance()->getString(TextDefine::DAYS_REMAIN);
    }
    if (foreverClaim_->isVisible()) foreverClaim_->setEnabled(shop->onClaimForeverCard(true) == ResultCode::OK);
    // Also clears the earlier text when no days are to be shown.
    days_->setString(daysText);
}

void EventCardPage::onPurchaseMonthCard() {
    // The callback captures nothing from the page, so it does not depend on the page still
    // existing when it runs.
    ScreenPurchases::start(IAPHelper::MONTH_CARD_ID, nullptr, [] { IAPHelper::getInstance()->purchaseMonthCard(); });
}

void EventCardPage::onPurchaseForeverCard() {
    ScreenPurchases::start(IAPHelper::FOREVER_CARD_ID, nullptr,
                           [] { IAPHelper::getInstance()->purchaseForeverCard(); });
}

void EventCardPage::onClaimMonthCard() {
    showClaimed(ShopMgr::getInstance()->onClaimMonthCard(false), ShopMgr::MONTH_CARD_CRYSTAL);
}

void EventCardPage::onClaimForeverCard() {
    showClaimed(ShopMgr::getInstance()->onClaimForeverCard(false), ShopMgr::FOREVER_CARD_CRYSTAL);
}

// The claim has already been made when this runs, since its code is passed in; crystals is just
// the amount to display. An error leaves the buttons as they were, while success runs checkStatus
// so that the claim button follows the new state.
void EventCardPage::showClaimed(int code, int crystals) {
    SceneManager* scenes = SceneManager::getInstance();
    if (code != ResultCode::OK) {
        scenes->showGameError(code);
        return;
    }
    scenes->showReward(GameConstants::MATERIAL_CRYSTAL, crystals, nullptr);
    checkStatus();
}

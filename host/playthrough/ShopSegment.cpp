#include <string>
#include <vector>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "base/HighlightButton.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "managers/ShopMgr.h"
#include "platform/IAPHelper.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "screens/progression/RechargePopup.h"
#include "screens/progression/ShopBuyItemPopup.h"
#include "screens/progression/TurntableView.h"
#include "ui/MineSlider.h"
#include "ui/PopupMgr.h"
#include "ui/RewardPopup.h"
#include "ui/SellPopup.h"

namespace host::playthrough {

namespace {
constexpr const char* STORE = "the host's JVM store";
constexpr const char* VIDEO = "the host's JVM video";
constexpr const char* CRYSTAL_PRODUCT = "quorvanti_crystal_199";
constexpr const char* ORDER = "playthrough-crystal-1";
// The exchange of fragment 2011 costs 20 of material 1230 (sold as "shop_item" 9).
constexpr int EXCHANGE_MATERIAL_COUNT = 20;
// The light runs at least 1.5 s and flashes before the prize window.
constexpr int WHEEL_FRAMES = 60 * 4;

int crystals() { return GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL); }

template <class Popup>
Popup* topPopup() {
    return dynamic_cast<Popup*>(PopupMgr::getInstance()->getTopPopup());
}

// The store answers the crystal purchase twice under one order: the goods come once.
std::string deliverCrystalsOnce() {
    const int before = crystals();
    const int bonus = ShopMgr::getInstance()->getCrystalExtra(1);
    const std::string payload = IAPHelper::makePayload(1, bonus);
    IAPHelper::getInstance()->verifyPurchase(CRYSTAL_PRODUCT, payload, ORDER, 1);
    const int delivered = crystals() - before;
    if (delivered <= 0) return "crystals delivered by the store (none came)";
    IAPHelper::getInstance()->verifyPurchase(CRYSTAL_PRODUCT, payload, ORDER, 1);
    if (crystals() - before != delivered) return "the repeated order to give nothing more";
    return "";
}

// A finger drags the grid up by the distance, so that its later rows come into view.
Step scrollUp(const std::string& grid, float distance) {
    return hold(
        "scroll " + grid,
        [grid, distance](float progress) -> std::optional<engine::Vec2> {
            engine::Node* table = findNamed(grid);
            if (table == nullptr) return std::nullopt;
            const engine::Vec2 centre = worldCentre(table);
            return engine::Vec2(centre.x, centre.y - distance / 2 + distance * progress);
        },
        40);
}

// Taps of the buy popup's plus button up to the count.
std::vector<Step> raiseQuantityTo(int count) {
    std::vector<Step> steps;
    for (int i = 1; i < count; ++i) {
        steps.push_back(tapAt("the buy popup's plus", []() -> std::optional<engine::Vec2> {
            auto* popup = topPopup<ShopBuyItemPopup>();
            if (popup == nullptr) return std::nullopt;
            return worldCentre(popup->getSlider()->getPlusButton());
        }));
        steps.push_back(settle(2));
    }
    return steps;
}
}  // namespace

Segment shopSegment() {
    std::vector<Step> steps = {
        forScreen("open-shop", "the home screen's shop button",
                  [] {
                      SceneManager::getInstance()->setShopTabIdx(0);
                      SceneManager::getInstance()->goScene(SceneManager::SHOP, true);
                      return std::string();
                  }),
        waitScene(SceneManager::SHOP),
        settle(),
        picture("shop"),
        // Crystals: the tap starts the purchase, the store delivers it once.
        tapNode("buy_crystal_1"),
        settle(2),
        forScreen("store-delivers-crystals", STORE, deliverCrystalsOnce),
        waitPopup<RewardPopup>("the purchased crystals"),
        settle(),
        backKey(),
        waitNoPopup(),
        settle(),
        // A gift pack for crystals.
        tapNode("tab_gift"),
        settle(),
        tapNode("buy_pack_0"),
        waitPopup<RewardPopup>("the gift pack's contents"),
        settle(),
        backKey(),
        waitNoPopup(),
        settle(),
        // A material, in the quantity the exchange asks for.
        tapNode("tab_material"),
        settle(),
        scrollUp("material_grid", 600),
        settle(),
        tapNode("buy_item_9"),
        waitPopup<ShopBuyItemPopup>("the material buy"),
        settle(),
    };
    for (Step& step : raiseQuantityTo(EXCHANGE_MATERIAL_COUNT)) steps.push_back(std::move(step));
    const std::vector<Step> rest = {
        tapNode("shop_buy_confirm"),
        waitPopup<RewardPopup>("the bought material"),
        settle(),
        backKey(),
        settle(),
        backKey(),
        waitNoPopup(),
        settle(),
        // The exchange of the materials for fragments.
        tapNode("tab_exchange"),
        settle(),
        tapNode("exchange_2011"),
        waitPopup<RewardPopup>("the exchanged fragments"),
        settle(),
        backKey(),
        waitNoPopup(),
        settle(),
        // The top-up window.
        forScreen("open-recharge", "the top bar's crystal counter",
                  [] {
                      SceneManager::getInstance()->showRecharge();
                      return std::string();
                  }),
        waitPopup<RechargePopup>("the recharge"),
        settle(),
        picture("recharge"),
        backKey(),
        waitNoPopup(),
        settle(),
        backKey(),
        waitScene(SceneManager::HOME),
        settle(),
        // The lucky wheel, spun after its own video.
        forScreen("open-wheel", "the home screen's wheel button",
                  [] {
                      PopupMgr::getInstance()->addPopup(TurntableView::create(), false);
                      return std::string();
                  }),
        waitPopup<TurntableView>("the lucky wheel"),
        settle(),
        tapNode("spin"),
        settle(2),
        forScreen("video-completes", VIDEO,
                  [] {
                      PlatformHelper::onVideoComplete();
                      return PlatformHelper::announceCompletedVideo() ? "" : "the watched video announced";
                  }),
        settle(),
        picture("wheel"),
        waitPopup<RewardPopup>("the wheel's prize", WHEEL_FRAMES),
        settle(),
        backKey(),
        waitNoPopup(),
        settle(),
        // The store of owned goods: one item sold.
        forScreen("open-store", "the home screen's store button",
                  [] {
                      SceneManager::getInstance()->goScene(SceneManager::BACKPACK, true);
                      return std::string();
                  }),
        waitScene(SceneManager::BACKPACK),
        settle(),
        tapNode("item_1002"),
        settle(),
        tapNode("item_action"),
        waitPopup<SellPopup>("the sell popup"),
        settle(),
        tapAt("the sell popup's plus",
              []() -> std::optional<engine::Vec2> {
                  auto* popup = topPopup<SellPopup>();
                  if (popup == nullptr) return std::nullopt;
                  return worldCentre(popup->getSlider()->getPlusButton());
              }),
        settle(2),
        tapAt("the sell popup's sell button",
              []() -> std::optional<engine::Vec2> {
                  auto* popup = topPopup<SellPopup>();
                  if (popup == nullptr || !popup->getActionButton()->isEnabled()) return std::nullopt;
                  return worldCentre(popup->getActionButton());
              }),
        waitPopup<RewardPopup>("the coins of the sale"),
        settle(),
        backKey(),
        settle(),
        backKey(),
        waitNoPopup(),
        settle(),
        picture("backpack"),
        backKey(),
        waitScene(SceneManager::HOME),
    };
    for (const Step& step : rest) steps.push_back(step);
    return {"shop", std::move(steps)};
}

}  // namespace host::playthrough

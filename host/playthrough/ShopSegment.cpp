#include <string>
#include <vector>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "base/HighlightButton.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "host/device/JvmDevice.h"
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
constexpr int FIRST_PACK = 1;
// A first purchase of 1,300 crystals pays double: enough for the events' ten boxes.
constexpr int TEN_BOXES_PACK = 4;
// The exchange of fragment 2011 costs 20 of material 1230 (sold as "shop_item" 9).
constexpr int EXCHANGE_MATERIAL_COUNT = 20;
// The light runs at least 1.5 s and flashes before the prize window.
constexpr int WHEEL_FRAMES = 60 * 8;

int crystals() { return GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL); }

template <class Popup>
Popup* topPopup() {
    return dynamic_cast<Popup*>(PopupMgr::getInstance()->getTopPopup());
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
    const std::optional<JvmDevice::StoreAnswer> store = JvmDevice::running();
    auto before = std::make_shared<int>(0);
    std::vector<Step> steps = {
        tapNode("shop"),
        waitScene(SceneManager::SHOP),
        settle(),
        picture("shop"),
    };
    // Crystals: the tap starts the purchase; the device's store delivers it into the document.
    if (store == JvmDevice::StoreAnswer::Accept) {
        for (Step& step : buyCrystalPack(FIRST_PACK, 1)) steps.push_back(std::move(step));
    } else {
        // Cancelled, failed or no store: nothing may come, and the rest needs what was bought.
        steps.push_back(waitUntil(
            "the crystals before the purchase",
            [before] {
                *before = crystals();
                return true;
            },
            0));
        steps.push_back(tapNode("buy_crystal_" + std::to_string(FIRST_PACK)));
        steps.push_back(settle(STORE_FRAMES / 5));
        steps.push_back(waitUntil(
            "no goods from a purchase the store did not accept",
            [before] { return !storeOrderDelivered(1) && crystals() == *before; }, 0));
        steps.push_back(backKey());
        steps.push_back(waitScene(SceneManager::HOME));
        return {"shop", std::move(steps)};
    }
    const std::vector<Step> packs = {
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
    for (const Step& step : packs) steps.push_back(step);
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
    };
    for (const Step& step : rest) steps.push_back(step);
    // The crystals of the events' ten boxes (a purchase that raises the VIP rank, so after the packs).
    for (Step& step : std::vector<Step>{tapNode("tab_crystal"), settle()}) steps.push_back(std::move(step));
    for (Step& step : buyCrystalPack(TEN_BOXES_PACK, 2)) steps.push_back(std::move(step));
    const std::vector<Step> last = {
        settle(),
        // The top-up window.
        tapNode("crystal_counter"),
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
        // The wheel's button shows once a video is ready.
        waitUntil("a video ready", PlatformHelper::isVideoReady, STORE_FRAMES, Covers{1}),
        tapNode("wheel"),
        waitPopup<TurntableView>("the lucky wheel"),
        settle(),
        tapNode("spin"),
        // The device's video completes after two seconds; the wheel spins on its own video.
        settle(60 * 3),
        picture("wheel"),
        waitPopup<RewardPopup>("the wheel's prize", WHEEL_FRAMES),
        settle(),
        backKey(),
        // The next video is loaded, so the wheel stays open for another spin.
        waitPopup<TurntableView>("the wheel again"),
        backKey(),
        waitNoPopup(),
        settle(),
        // The store of owned goods: one item sold.
        tapNode("store"),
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
    for (const Step& step : last) steps.push_back(step);
    return {"shop", std::move(steps)};
}

}  // namespace host::playthrough

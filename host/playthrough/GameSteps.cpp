#include "GameSteps.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "NodeFinder.h"
#include "TutorialSteps.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ShopSaver.h"
#include "engine/core/Director.h"
#include "engine/core/TouchTracker.h"
#include "host/device/JvmDevice.h"
#include "scenes/SceneManager.h"
#include "ui/RewardPopup.h"

namespace host::playthrough {

namespace {
constexpr int TOWN_FINGER = 9;
// A drag moves over these frames and rests before its release, so that the town does not fling.
constexpr int DRAG_FRAMES = 20;
constexpr int REST_FRAMES = 10;
// The town's signs fold away near the window's edges; a sign is tapped once it is unfolded with
// its centre inside this share of the window around the middle.
constexpr float TAP_BAND = 0.8f;
constexpr int DRAGS = 8;
constexpr int UNFOLD_FRAMES = 30;

struct TownDrag {
    engine::Vec2 from;
    engine::Vec2 to;
    float began = -1;  // frame of the drag under way, -1 for none
    int drags = 0;
    int folded = 0;  // frames the sign has been inside the band but folded
};
}  // namespace

std::string sceneName(int sceneId) {
    static const char* const names[] = {
        "cover",       "home",  "command centre", "research",     "loadout", "mine",    "backpack", "rank",
        "achievement", "event", "combat centre",  "championship", "shop",    "upgrade", "loading",  "battle"};
    if (sceneId >= 0 && sceneId < static_cast<int>(sizeof(names) / sizeof(names[0]))) return names[sceneId];
    return "scene " + std::to_string(sceneId);
}

std::string topPopupName() {
    PopupBase* popup = PopupMgr::getInstance()->getTopPopup();
    if (popup == nullptr) return {};
    const char* mangled = typeid(*popup).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

std::string onTopNow() {
    const int scene = SceneManager::getInstance()->getCurrentSceneType();
    std::string text = scene < 0 ? std::string("no scene") : "the " + sceneName(scene) + " scene";
    const std::string popup = topPopupName();
    return text + (popup.empty() ? std::string(", no popup") : " with the popup " + popup);
}

Step waitScene(int sceneId, int frames, Covers covers) {
    Step step = waitUntil(
        "the " + sceneName(sceneId) + " scene",
        [sceneId] { return SceneManager::getInstance()->getCurrentSceneType() == sceneId; }, frames, covers);
    step.name = "wait-scene-" + sceneName(sceneId);
    for (char& c : step.name)
        if (c == ' ') c = '-';
    return step;
}

Step waitNoPopup(int frames) {
    return waitUntil(
        "no popup", [] { return PopupMgr::getInstance()->getTopPopup() == nullptr; }, frames);
}

Step tapBuilding(const std::string& sign) {
    auto drag = std::make_shared<TownDrag>();
    return {"tap-" + sign, [sign, drag](StepContext& context) {
                if (drag->began >= 0) {
                    const float progress = (context.frames - drag->began) / DRAG_FRAMES;
                    const engine::Vec2 at = drag->from + (drag->to - drag->from) * std::min(1.0f, progress);
                    context.finger.moved(TOWN_FINGER, at);
                    if (context.frames - drag->began >= DRAG_FRAMES + REST_FRAMES) {
                        context.finger.ended(TOWN_FINGER, at);
                        drag->began = -1;
                    }
                    return StepState::Running;
                }
                engine::Node* plate = findNamed(sign);
                engine::Node* town = findNamed("town");
                if (plate == nullptr || town == nullptr) {
                    if (context.frames < static_cast<float>(APPEAR_FRAMES)) return StepState::Running;
                    return context.fail("the home town with the sign \"" + sign + "\"");
                }
                const float width = engine::Director::getInstance()->getWinSize().width;
                const engine::Vec2 centre = worldCentre(plate);
                const float offCentre = centre.x - width / 2;
                if (std::abs(offCentre) <= width * TAP_BAND / 2) {
                    if (plate->getScaleY() < 1.0f && ++drag->folded < UNFOLD_FRAMES) return StepState::Running;
                    if (plate->getScaleY() >= 1.0f) {
                        if (!whyNotTappable(plate).empty()) return context.fail("a shown sign \"" + sign + "\"");
                        context.finger.tap(centre, TOWN_FINGER);
                        return StepState::Done;
                    }
                }
                drag->folded = 0;
                if (tutorialOnScreen()) return context.fail("the town free of a tutorial dialog, to drag it");
                if (drag->drags == DRAGS) return context.fail("the town dragged to the sign \"" + sign + "\"");
                // Drags by at most two fifths of the window towards the sign.
                const float by = std::clamp(-offCentre, -width * 0.4f, width * 0.4f);
                drag->from = worldCentre(town);
                drag->to = drag->from + engine::Vec2(by, 0);
                drag->began = context.frames;
                ++drag->drags;
                context.finger.began(TOWN_FINGER, drag->from);
                return StepState::Running;
            }};
}

std::vector<Step> buyCrystalPack(int pack, int order) {
    auto before = std::make_shared<int>(0);
    auto crystals = [] { return GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL); };
    const std::string orderId = JvmDevice::orderId(order);
    return {
        waitUntil(
            "the crystals before the purchase",
            [before, crystals] {
                *before = crystals();
                return true;
            },
            0),
        tapNode("buy_crystal_" + std::to_string(pack)),
        waitUntil(
            "the store's order " + orderId + " delivered into the document",
            [before, crystals, orderId] {
                auto* shop = dynamic_cast<ShopSaver*>(GameDocument::getInstance()->getSaver(ShopSaver::NAME));
                return shop != nullptr && shop->isOrderDelivered(orderId) && crystals() > *before;
            },
            STORE_FRAMES, Covers{1}),
        waitPopup<RewardPopup>("the purchased crystals"),
        settle(),
        backKey(),
        waitNoPopup(),
    };
}

}  // namespace host::playthrough

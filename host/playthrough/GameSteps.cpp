/*
 * Supplies the steps and descriptions that depend on the game's scenes, popups and store orders.
 * Waits are built on waitUntil with a condition that asks the scene or popup manager anew at each
 * poll, so no popup pointer is kept between ticks. The description functions turn the same state
 * into text for names and failure messages. A purchase is a list of steps which share the crystal
 * count taken by the first of them.
 */
#include "GameSteps.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ShopSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "host/device/JvmDevice.h"
#include "scenes/SceneManager.h"
#include "ui/RewardPopup.h"

namespace host::playthrough {

std::string sceneName(int sceneId) {
    // Indexed by scene id, so the order must follow the ids of SceneManager; a name put in the
    // middle shifts all those after it.
    static const char* const names[] = {
        "cover",       "home",  "command centre", "research",     "loadout", "mine",    "backpack", "rank",
        "achievement", "event", "combat centre",  "championship", "shop",    "upgrade", "loading",  "battle"};
    // Ids outside the table still get a text: with 16 names, 15 gives "battle", 16 gives "scene
    // 16" and -1 gives "scene -1".
    if (sceneId >= 0 && sceneId < static_cast<int>(sizeof(names) / sizeof(names[0]))) return names[sceneId];
    return "scene " + std::to_string(sceneId);
}

std::string topPopupName() {
    PopupBase* popup = PopupMgr::getInstance()->getTopPopup();
    if (popup == nullptr) return {};
    // Dereferencing gives the popup's actual class rather than PopupBase. The null test has to
    // come first, as typeid on a dereferenced null pointer throws.
    const char* mangled = typeid(*popup).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is returned.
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
    // Replaces the name waitUntil gave, with spaces turned into dashes: "command centre" becomes
    // "wait-scene-command-centre". The awaited text passed above keeps its spaces.
    step.name = "wait-scene-" + sceneName(sceneId);
    for (char& c : step.name)
        if (c == ' ') c = '-';
    return step;
}

Step waitNoPopup(int frames) {
    return waitUntil(
        "no popup", [] { return PopupMgr::getInstance()->getTopPopup() == nullptr; }, frames);
}

Step closePopups(const std::string& what) {
    return {"close-" + what, [](StepContext& context) {
                PopupBase* top = PopupMgr::getInstance()->getTopPopup();
                if (top == nullptr) return StepState::Done;
                // One limit for the whole step, however many popups are stacked.
                if (context.frames >= static_cast<float>(APPEAR_FRAMES) * 4)
                    return context.fail("the popups to close by the back key");
                // No key goes out while the top popup is closing or not yet armed; the step just
                // polls again. Each key closes at most what is on top, and the next popup is then
                // picked up by a later tick.
                if (!top->isClosing() && top->isArmed()) {
                    engine::EventKeyboard released(engine::KeyCode::Back, false);
                    engine::EventDispatcher::getInstance().dispatch(released);
                }
                return StepState::Running;
            }};
}

bool storeOrderDelivered(int order) {
    auto* shop = dynamic_cast<ShopSaver*>(GameDocument::getInstance()->getSaver(ShopSaver::NAME));
    return shop != nullptr && shop->isOrderDelivered(JvmDevice::orderId(order));
}

std::vector<Step> buyCrystalPack(int pack, int order) {
    // Written by the first step and read by the delivery wait, so both lambdas must hold the same
    // integer.
    auto before = std::make_shared<int>(0);
    auto crystals = [] { return GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_CRYSTAL); };
    const std::string orderId = JvmDevice::orderId(order);
    return {
        waitUntil(
            "the crystals before the purchase",
            [before, crystals] {
                *before = crystals();
                // True at the first poll: this wait exists to read the count when the run gets
                // here, not when the list is built.
                return true;
            },
            0),
        tapNode("buy_crystal_" + std::to_string(pack)),
        waitUntil(
            "the store's order " + orderId + " delivered into the document",
            [before, crystals, order] { return storeOrderDelivered(order) && crystals() > *before; }, STORE_FRAMES,
            Covers{1}),
        waitPopup<RewardPopup>("the purchased crystals"),
        settle(),
        backKey(),
        waitNoPopup(),
    };
}

}  // namespace host::playthrough

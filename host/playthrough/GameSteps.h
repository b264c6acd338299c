#pragma once
// Steps and descriptions that know the game's scenes and popups.

#include <string>
#include <typeinfo>
#include <vector>

#include "Steps.h"
#include "ui/PopupBase.h"
#include "ui/PopupMgr.h"

namespace host::playthrough {

// The scene's name by id ("home", "loadout"), or "scene <id>".
std::string sceneName(int sceneId);
// The scene and popup on top now, e.g. "the home scene with the popup RewardPopup".
std::string onTopNow();
// The class name of the popup the back key would close, or "".
std::string topPopupName();

Step waitScene(int sceneId, int frames = APPEAR_FRAMES, Covers covers = {});
// Until no popup is managed.
Step waitNoPopup(int frames = APPEAR_FRAMES);

// How long the JVM device's store may take to answer a purchase (its video: two seconds).
constexpr int STORE_FRAMES = 60 * 5;
// The store's `order`-th accepted order of this run (from 1) is delivered into the document.
bool storeOrderDelivered(int order);
// On the shop's crystal page: taps the pack's buy button, waits until the store's `order`-th
// accepted order (from 1) is delivered with more crystals than before and closes the popup of
// the bought crystals.
std::vector<Step> buyCrystalPack(int pack, int order);

// The back key, once the popup on top is up and not closing, until no popup is left.
Step closePopups(const std::string& what);

// Until the popup on top is a `Popup`.
template <class Popup>
Step waitPopup(const std::string& what, int frames = APPEAR_FRAMES) {
    return waitUntil(
        what + " popup", [] { return dynamic_cast<Popup*>(PopupMgr::getInstance()->getTopPopup()) != nullptr; },
        frames);
}

}  // namespace host::playthrough

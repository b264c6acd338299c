/*
 * Keeps one unowned pointer for each of the four services and hands it out through registered(),
 * which logs the first lookup of a missing one. The layer shorthands go through sceneHost() and so
 * share its warning; their null can mean that there is no host or that the host itself returned
 * null.
 */
#include "ui/UiServices.h"

#include "engine/base/Log.h"

namespace {
SceneHost* g_sceneHost = nullptr;
ScreenPopupFactory* g_popupFactory = nullptr;
UpgradeFlags* g_upgradeFlags = nullptr;
RatingService* g_ratingService = nullptr;

// Takes the flag by reference so that each service warns on its own. The flags are never cleared,
// so a service that was missing once is not logged again if it is unregistered later.
template <class T>
T* registered(T* side, bool& warned, const char* name) {
    if (side == nullptr && !warned) {
        QV_LOGW("ui: no %s registered; call skipped", name);
        warned = true;
    }
    return side;
}

bool g_warnedSceneHost = false;
bool g_warnedPopupFactory = false;
bool g_warnedUpgradeFlags = false;
bool g_warnedRatingService = false;
}  // namespace

void UiServices::setSceneHost(SceneHost* host) { g_sceneHost = host; }
void UiServices::setPopupFactory(ScreenPopupFactory* factory) { g_popupFactory = factory; }
void UiServices::setUpgradeFlags(UpgradeFlags* flags) { g_upgradeFlags = flags; }
void UiServices::setRatingService(RatingService* service) { g_ratingService = service; }

SceneHost* UiServices::sceneHost() { return registered(g_sceneHost, g_warnedSceneHost, "scene host"); }
ScreenPopupFactory* UiServices::popupFactory() {
    return registered(g_popupFactory, g_warnedPopupFactory, "screen popup factory");
}
UpgradeFlags* UiServices::upgradeFlags() { return registered(g_upgradeFlags, g_warnedUpgradeFlags, "upgrade flags"); }
RatingService* UiServices::ratingService() {
    return registered(g_ratingService, g_warnedRatingService, "rating service");
}

engine::Node* UiServices::getPopupLayer() {
    SceneHost* host = sceneHost();
    return host != nullptr ? host->getPopupLayer() : nullptr;
}

engine::Node* UiServices::getSystemLayer() {
    SceneHost* host = sceneHost();
    return host != nullptr ? host->getSystemLayer() : nullptr;
}

engine::Node* UiServices::getTutorialNode() {
    SceneHost* host = sceneHost();
    return host != nullptr ? host->getTutorialNode() : nullptr;
}

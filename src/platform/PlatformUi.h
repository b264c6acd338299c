#pragma once
// What the purchase flow and the account wrappers show, through the scenes and popups built
// higher up: the scenes register it at start-up. Until then each call is skipped and logged once.

#include <string>

#include "document/ItemAmount.h"

class PlatformUi {
public:
    virtual ~PlatformUi() = default;
    // A short toast on the current scene (SceneManager::showToarstView).
    virtual void showToast(const std::string& text) = 0;
    // The reward popup with the items and the title text, shown at once as an overlay.
    virtual void showRewards(const ItemAmounts& items, int titleTextId) = 0;
    // Drops the event's tab and page (EventPageMgr::remove).
    virtual void removeEventPage(int eventId) = 0;
    // The network-error message box (SceneManager::showNetworkError).
    virtual void showNetworkError() = 0;
};

class PlatformUiHooks {
public:
    PlatformUiHooks() = delete;
    // Not owned; null unregisters.
    static void set(PlatformUi* ui);
    // The registered one, or one that logs the skipped call once.
    static PlatformUi& get();
};

#pragma once

#include "scenes/MenuScene.h"

namespace engine {
class Node;
}

// What the upgrade scene asks of the page it hosts.
class UpgradeScreen {
public:
    virtual ~UpgradeScreen() = default;
    // The page's action button, a focus of the research tutorials.
    virtual engine::Node* getUpgradeNode() const = 0;
};

// Shows the weapon (0), skill (1) or accessory (2) upgrade page of the UI state cache's index
// under the research top bar, and continues tutorial groups 7 and 8 on the page's button and the
// back button.
class UpgradeScene : public MenuScene {
public:
    static constexpr int TUTORIAL_UPGRADE = 7;
    static constexpr int TUTORIAL_STARUP = 8;

    UpgradeScene();
    static const char* pageName(int upgradeIndex);
    void onEnter() override;
    virtual void loadData(int) {}

    // Whether a held dialog of the group at that focus index goes on with this scene's two focuses.
    static bool continuesAt(int groupId, int focusIndex);
    void checkTutorial();

protected:
    bool initExtras() override;
};

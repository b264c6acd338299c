#pragma once

#include "scenes/MenuScene.h"

// Shows the weapon (0), skill (1) or accessory (2) upgrade page of the UI state cache's index.
class UpgradeScene : public MenuScene {
public:
    UpgradeScene();
    static const char* pageName(int upgradeIndex);
};

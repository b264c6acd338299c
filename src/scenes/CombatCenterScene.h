#pragma once
// The combat centre: the mode list and the selected mode's panel (the registered screen) under
// the common top bar. Entering it marks the combat centre as viewed, which clears its red dot.

#include "scenes/MenuScene.h"

class CombatCenterScene : public MenuScene {
public:
    CombatCenterScene();
    void onEnter() override;
};

#pragma once

#include "scenes/MenuScene.h"

class CombatCenterScene : public MenuScene {
public:
    CombatCenterScene();
};

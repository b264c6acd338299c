#pragma once

#include "scenes/MenuScene.h"

class EquipScene : public MenuScene {
public:
    EquipScene();
};

#pragma once

#include "scenes/MenuScene.h"

class MineScene : public MenuScene {
public:
    MineScene();
};

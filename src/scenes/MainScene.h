#pragma once

#include "scenes/MenuScene.h"

class MainScene : public MenuScene {
public:
    MainScene();
};

#pragma once

#include "scenes/MenuScene.h"

class BackpackScene : public MenuScene {
public:
    BackpackScene();
};

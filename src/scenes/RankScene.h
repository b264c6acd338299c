#pragma once

#include "scenes/MenuScene.h"

class RankScene : public MenuScene {
public:
    RankScene();
};

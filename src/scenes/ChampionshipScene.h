#pragma once

#include "scenes/MenuScene.h"

class ChampionshipScene : public MenuScene {
public:
    ChampionshipScene();
};

#pragma once
// The championship: its own top bar with the season countdown, the season ranking and the
// weekly-cup panel, all from the registered screen; the shell adds no common top bar.

#include "scenes/MenuScene.h"

class ChampionshipScene : public MenuScene {
public:
    ChampionshipScene();
};

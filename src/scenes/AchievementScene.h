/*
 * A menu scene that adds only its own constructor to MenuScene.
 */
#pragma once

#include "scenes/MenuScene.h"

class AchievementScene : public MenuScene {
public:
    AchievementScene();
};

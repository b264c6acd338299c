/*
 * Declares the weapon centre scene, which adds only a constructor to MenuScene.
 */
#pragma once

#include "scenes/MenuScene.h"

class ResearchScene : public MenuScene {
public:
    ResearchScene();
};

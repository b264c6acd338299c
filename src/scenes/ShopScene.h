#pragma once

#include "scenes/MenuScene.h"

class ShopScene : public MenuScene {
public:
    ShopScene();
};

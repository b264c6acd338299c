#pragma once

#include "scenes/MenuScene.h"

class EventScene : public MenuScene {
public:
    EventScene();
};

#include "scenes/BackpackScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

BackpackScene::BackpackScene()
    : MenuScene(MenuScene::menuSetup(SceneManager::BACKPACK, TextDefine::STORE, "store grids")) {}

#include "scenes/MainScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

MainScene::MainScene()
    : MenuScene(MenuScene::menuSetup(SceneManager::MAIN, TextDefine::COMMAND_CENTER, "stage map and missions")) {}

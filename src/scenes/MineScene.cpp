#include "scenes/MineScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

MineScene::MineScene() : MenuScene(MenuScene::menuSetup(SceneManager::MINE, TextDefine::PRODUCTION_AREA, "mine map")) {}

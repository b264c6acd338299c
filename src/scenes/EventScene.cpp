#include "scenes/EventScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

EventScene::EventScene() : MenuScene(MenuScene::menuSetup(SceneManager::EVENT, TextDefine::EVENT, "event pages")) {}

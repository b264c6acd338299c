#include "scenes/ResearchScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

ResearchScene::ResearchScene()
    : MenuScene(MenuScene::menuSetup(SceneManager::RESEARCH, TextDefine::WEAPON_CENTER, "research")) {}

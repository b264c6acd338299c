#include "scenes/CombatCenterScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

CombatCenterScene::CombatCenterScene()
    : MenuScene(
          MenuScene::menuSetup(SceneManager::COMBAT_CENTER, TextDefine::COMBAT_CENTER, "combat mode list and panel")) {}

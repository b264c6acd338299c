#include "scenes/EquipScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

EquipScene::EquipScene() : MenuScene(MenuScene::menuSetup(SceneManager::EQUIP, TextDefine::Equipment, "loadout")) {}

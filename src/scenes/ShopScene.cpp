#include "scenes/ShopScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

ShopScene::ShopScene() : MenuScene(MenuScene::menuSetup(SceneManager::SHOP, TextDefine::SHOP, "shop pages")) {}

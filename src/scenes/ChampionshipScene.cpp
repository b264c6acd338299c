#include "scenes/ChampionshipScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

ChampionshipScene::ChampionshipScene()
    : MenuScene(MenuScene::menuSetup(SceneManager::CHAMPIONSHIP, TextDefine::RANKING,
                                     "championship top bar, ranking and info panels")) {}

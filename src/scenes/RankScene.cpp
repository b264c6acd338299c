#include "scenes/RankScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

RankScene::RankScene() : MenuScene(MenuScene::menuSetup(SceneManager::RANK, TextDefine::Rank_List, "ranking panels")) {}

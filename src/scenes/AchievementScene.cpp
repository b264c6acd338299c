/*
 * Sets up the achievement menu scene purely through the arguments given to MenuScene.
 */
#include "scenes/AchievementScene.h"

#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

AchievementScene::AchievementScene()
    : MenuScene(MenuScene::menuSetup(SceneManager::ACHIEVEMENT, TextDefine::ACHIEVEMENT, "achievement list")) {}

/*
 * Sets up the weapon centre as a menu scene with its own background; MenuScene does everything
 * else.
 */
#include "scenes/ResearchScene.h"

#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "scenes/SceneManager.h"

ResearchScene::ResearchScene()
    : MenuScene(MenuScene::Setup{SceneManager::RESEARCH, TextDefine::WEAPON_CENTER, TexturesConst::RESEARCH_BG,
                                 "research"}) {}

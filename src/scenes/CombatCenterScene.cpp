/*
 * Builds the scene on the shared menu setup; on entry the viewed flag is set before the red dot is
 * rechecked, so the check comes after the change.
 */
#include "scenes/CombatCenterScene.h"

#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "scenes/SceneManager.h"
#include "ui/RedDotMgr.h"

CombatCenterScene::CombatCenterScene()
    : MenuScene(
          MenuScene::menuSetup(SceneManager::COMBAT_CENTER, TextDefine::COMBAT_CENTER, "combat mode list and panel")) {}

void CombatCenterScene::onEnter() {
    MenuScene::onEnter();
    // Saved with the next save of the document.
    if (MissionStageSaver* missions = GameDataMgr::getInst(0)->getMissionSaver()) missions->setCombatViewed(true);
    RedDotMgr::getInstance()->checkCombat();
}

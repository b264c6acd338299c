/*
 * Fills the menu shell's setup by hand with the equip background, instead of calling menuSetup.
 */
#include "scenes/ChampionshipScene.h"

#include "base/TexturesConst.h"
#include "scenes/SceneManager.h"

ChampionshipScene::ChampionshipScene()
    : MenuScene(MenuScene::Setup{SceneManager::CHAMPIONSHIP, 0, TexturesConst::EQUIP_BG,
                                 "championship top bar, ranking and info panels"}) {}

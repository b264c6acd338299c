/*
 * Hosts the mine map and, on entry, either grants the one-time unlock reward or marks the mine
 * tutorial as done. After the reward, the popup's callback leads to checkTutorial, which extends
 * the focus list of the waiting dialog with nodes of the map and resumes it. The viewed flag in
 * MineSaver separates the two cases.
 */
#include "scenes/MineScene.h"

#include "base/TexturesConst.h"
#include "document/GameDataMgr.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/TutorialSaver.h"
#include "managers/MineMgr.h"
#include "scenes/SceneManager.h"
#include "ui/TutorialDialog.h"

MineScene::MineScene() : MenuScene(Setup{SceneManager::MINE, 0, TexturesConst::MINE_BG, "mine map"}) {}

bool MineScene::init() {
    MineMgr::getInst()->checkUnlock();
    return MenuScene::init();
}

void MineScene::onEnter() {
    MenuScene::onEnter();
    checkUnlockReward();
}

void MineScene::checkUnlockReward() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    auto* mines = dynamic_cast<MineSaver*>(data->getSaver(MineSaver::NAME));
    auto* tutorials = dynamic_cast<TutorialSaver*>(data->getSaver(TutorialSaver::NAME));
    if (mines == nullptr || tutorials == nullptr) return;
    if (!mines->getViewed() && data->getMissionSaver()->getStageId() >= MineMgr::UNLOCK_STAGE) {
        const ItemAmounts reward = MineMgr::getInst()->claimUnlockReward();
        SceneManager::getInstance()->showRewards(reward, [this](PopupBase*) { checkTutorial(); });
        // Marked and saved without waiting for the popup to close, so leaving early cannot bring
        // the reward a second time.
        mines->setViewed(true);
        data->save();
        // Group 13 stays open on this entry, because the popup's callback still has to continue
        // it.
        return;
    }
    if (mines->getViewed() && !tutorials->isTutorial(TUTORIAL_MINE)) {
        tutorials->tutorial(TUTORIAL_MINE);
        data->save();
    }
}

void MineScene::checkTutorial() {
    SceneManager* scenes = SceneManager::getInstance();
    auto* dialog = dynamic_cast<TutorialDialog*>(scenes->getTutorialNode());
    if (dialog == nullptr) return;
    auto* map = dynamic_cast<MineMapScreen*>(getScreen());
    // A dialog of another group, or a map with fewer than three mines, ends the tracking of the
    // dialog instead of resuming it.
    if (dialog->getGroupId() != TUTORIAL_MINE || map == nullptr || map->getMineItemCount() < 3) {
        scenes->releaseTutorial();
        return;
    }
    // The dialog hands its list over with a reference on each node, given back once it holds the
    // longer list.
    const TutorialDialog::FocusNodes held = dialog->getFocusNodes();
    TutorialDialog::FocusNodes nodes = held;
    // Adds six nodes after the existing ones: mine 0, Work, Start, then mine 1, Work, Start.
    for (int mine = 0; mine < 2; ++mine) {
        nodes.push_back(map->getMineItem(mine));
        nodes.push_back(map->getWorkNode());
        nodes.push_back(map->getStartNode());
    }
    dialog->setFocusNodes(nodes);
    for (engine::Node* node : held) node->release();
    scenes->resumeTutorial();
}

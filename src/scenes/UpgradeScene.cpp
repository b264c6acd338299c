/*
 * Hosts the research page that the UI cache's upgrade index names and carries a held tutorial on
 * across the scene change. The constructor reads that index once, so it has to be in the cache
 * before the scene is made. On entry the held dialog is either given two more focuses and resumed,
 * or released.
 */
#include "scenes/UpgradeScene.h"

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/CommonTopBar.h"
#include "ui/TutorialDialog.h"

const char* UpgradeScene::pageName(int upgradeIndex) {
    switch (upgradeIndex) {
        case 0:
            return "weapon upgrade page";
        case 1:
            return "skill upgrade page";
        case 2:
            return "accessory upgrade page";
        default:
            return "upgrade page (no page for this index)";
    }
}

UpgradeScene::UpgradeScene()
    : MenuScene(Setup{SceneManager::UPGRADE, TextDefine::Research, TexturesConst::UPGRADE_BG,
                      pageName(UIDataCache::getInstance()->getUpgradeIndex())}) {}

bool UpgradeScene::initExtras() {
    // Centred in the space below the bar.
    if (getScreen() != nullptr && getTopBar() != nullptr)
        LayoutUtil::layoutParentCenter(getScreen(), 0, -0.5f * getTopBar()->getBoundingBox().size.height);
    return true;
}

void UpgradeScene::onEnter() {
    MenuScene::onEnter();
    checkTutorial();
}

// Group 7 goes on at focus 4, 8 or 12 and group 8 at focus 7. At another index, such as group 8 at
// 4, checkTutorial releases the dialog.
bool UpgradeScene::continuesAt(int groupId, int focusIndex) {
    if (groupId == TUTORIAL_UPGRADE) return focusIndex == 4 || focusIndex == 8 || focusIndex == 12;
    if (groupId == TUTORIAL_STARUP) return focusIndex == 7;
    return false;
}

void UpgradeScene::checkTutorial() {
    SceneManager* scenes = SceneManager::getInstance();
    auto* dialog = dynamic_cast<TutorialDialog*>(scenes->getTutorialNode());
    if (dialog == nullptr) return;
    const int group = dialog->getGroupId();
    auto* page = dynamic_cast<UpgradeScreen*>(getScreen());
    if ((group != TUTORIAL_UPGRADE && group != TUTORIAL_STARUP) || !continuesAt(group, dialog->getFocusIndex()) ||
        page == nullptr || getTopBar() == nullptr) {
        scenes->releaseTutorial();
        return;
    }
    // The dialog hands its list over with a reference on each node, given back once it holds the
    // longer list.
    const TutorialDialog::FocusNodes held = dialog->getFocusNodes();
    TutorialDialog::FocusNodes nodes = held;
    // The order counts: the page's button takes the first index after the old list and the back
    // button the next. A list of 5 focuses (0 to 4) gets them at 5 and 6.
    nodes.push_back(page->getUpgradeNode());
    nodes.push_back(getTopBar()->getBackButton());
    dialog->setFocusNodes(nodes);
    for (engine::Node* node : held) node->release();
    scenes->resumeTutorial();
}

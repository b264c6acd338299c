#include "BattleFight.h"
#include "GameSteps.h"
#include "HomeTown.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "TutorialSteps.h"
#include "base/HighlightButton.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"
#include "screens/campaign/ChampionshipResultPage.h"
#include "ui/ConnectionPopup.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"

namespace host::playthrough {

namespace {
constexpr int LOADING_FRAMES = 60 * 60;
constexpr int TUTORIAL_FRAMES = 60 * 30;
constexpr int DUEL_PICTURE_FRAME = 60 * 6;
// The page's show, and its wait for the cup commit up to its own time-out.
constexpr int RESULT_FRAMES = 60 * 45;

ChampionshipResultPage* resultPage() { return dynamic_cast<ChampionshipResultPage*>(findNamed("championship_result")); }

// The show is over and the page knows the commit's answer (or has given up waiting).
bool resultShown() {
    ChampionshipResultPage* page = resultPage();
    return page != nullptr && page->isShowFinished() && page->isAnswered();
}

// Taps as a player does until the page leads back to the championship: the message box's OK when
// the commit failed, else the page (once for the cups, once more to continue).
Step finishResultPage() {
    return {"finish-the-result-page", [](StepContext& context) {
                if (SceneManager::getInstance()->getCurrentSceneType() == SceneManager::CHAMPIONSHIP)
                    return StepState::Done;
                if (context.frames > RESULT_FRAMES) return context.fail("the championship after the result page");
                if (context.tick % 20 != 0) return StepState::Running;
                if (auto* box = dynamic_cast<GameMessageBox*>(PopupMgr::getInstance()->getTopPopup())) {
                    if (box->getOkButton() != nullptr && box->isArmed())
                        context.finger.tap(worldCentre(box->getOkButton()), 1);
                    return StepState::Running;
                }
                ChampionshipResultPage* page = resultPage();
                if (page != nullptr && (page->isContinueArmed() || page->isShowFinished()))
                    context.finger.tap(worldCentre(page), 1);
                return StepState::Running;
            }};
}
}  // namespace

// The championship, opened by its building as the home town's tutorial points at it (stage 5 on),
// and a duel fought through the loadout's Fight: the match request and the energy it spends, the
// battle, its own result page and back.
Segment championshipSegment() {
    return {"championship",
            {
                followTutorialIntoBuilding("the championship"),
                waitScene(SceneManager::CHAMPIONSHIP, APPEAR_FRAMES, Covers{2}),
                settle(),
                picture("championship"),
                tutorialUpTo("duel", TUTORIAL_FRAMES),
                tapNode("duel"),
                waitScene(SceneManager::EQUIP),
                settle(),
                throughTutorial("loadout", TUTORIAL_FRAMES),
                tapNode("fight"),
                waitPopup<ConnectionPopup>("the loadout's matching"),
                settle(10),
                picture("duel_match"),
                waitScene(SceneManager::BATTLE, LOADING_FRAMES, Covers{2}),
                fightBattle("duel", DUEL_PICTURE_FRAME),
                waitUntil("the duel's result page to end its show", resultShown, RESULT_FRAMES, Covers{1}),
                settle(),
                picture("duel_result"),
                finishResultPage(),
                settle(),
                picture("championship_after_duel"),
                backKey(),
                waitScene(SceneManager::HOME),
            }};
}

}  // namespace host::playthrough

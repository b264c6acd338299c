/*
 * Exercises the scene manager: changing scenes, recording where to go back to, the back key, entry
 * sounds, popups and toasts, and the menu shells that host registered screens. A change normally
 * goes through the kit's go; where goBack, the back key or the top bar starts it, a frame has to
 * run before the new scene is checked. Most tests start at scene 0 and use bare scenes; the last
 * two switch the builder to the game's own. The order of moves matters, because what is recorded
 * under a scene depends on the scene that was left.
 */
#include <gtest/gtest.h>

#include "base/SoundsConst.h"
#include "document/MissionStageSaver.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneScreens.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/CommonItem.h"
#include "ui/CommonPopupNoTitle.h"
#include "ui/CommonTopBar.h"
#include "ui/LackItemsPopup.h"
#include "ui/PopupMgr.h"
#include "ui/ToarstView.h"

namespace scenes_test {
namespace {

class SceneManagerTest : public SceneTest {
protected:
    static int current() { return scenes()->getCurrentSceneType(); }
    // The popup is autoreleased, so it has to be handed to the popup manager at once. Passing
    // false to addPopup puts it in the queue, passing true among the overlays.
    static PopupBase* popup() {
        auto* made = engine::createAutoreleased<CommonPopupNoTitle>();
        made->setContentSize(engine::Size(300, 200));
        return made;
    }
    // Toasts on the current scene's system layer.
    static int toasts() {
        int count = 0;
        for (engine::Node* child : scenes()->getSystemLayer()->getChildren()) {
            // The comparison counts as 1 for a toast and 0 for any other child of the layer.
            count += dynamic_cast<ToarstView*>(child) != nullptr;
        }
        return count;
    }
};

TEST_F(SceneManagerTest, TheCurrentIdChangesNothing) {
    go(0);
    go(1);
    PopupMgr::getInstance()->addPopup(popup(), false);
    const int sounds = effectsPlayed();
    const size_t builds = built.size();
    go(1);
    EXPECT_EQ(built.size(), builds);
    EXPECT_EQ(effectsPlayed(), sounds);
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u);
    // Still 0: entering scene 1 from itself must not make it its own way back.
    EXPECT_EQ(scenes()->getBackEntry(1), 0);
}

TEST_F(SceneManagerTest, BackEntriesOnlyFromMenusOrFromTheUpgradeSceneToTheShop) {
    go(0);
    EXPECT_EQ(scenes()->getBackEntry(0), -1) << "the first scene's entry is -1";
    EXPECT_EQ(effectsPlayed(), 0) << "the first scene plays no sound";
    struct Move {
        int to;
        bool record;
        int expectedEntry;  // the entry stored under `to` afterwards (-1: none)
    };
    // Entries are kept per destination, and a later recorded move replaces an earlier one. The
    // shop, 12, first holds 1 and then 13 once it is entered from the upgrade scene. The upgrade
    // scene, 13, has none when entered from the shop and gets 11 later.
    const Move moves[] = {
        {1, true, 0},   {12, true, 1},  {13, true, -1},  // from the shop nothing is recorded
        {12, true, 13},                                  // upgrade to shop is
        {3, true, -1},                                   // shop to research: nothing
        {11, true, 3},  {13, true, 11}, {14, true, -1},  // upgrade to loading: nothing
        {15, true, -1}, {2, false, -1},
    };
    for (const Move& move : moves) {
        go(move.to, move.record);
        EXPECT_EQ(current(), move.to);
        EXPECT_EQ(scenes()->getBackEntry(move.to), move.expectedEntry) << "entering " << move.to;
    }
}

TEST_F(SceneManagerTest, EntrySoundsFollowTheTableAndSkipLoadingAndBattle) {
    go(0);
    go(12);
    EXPECT_EQ(effectsPlayed(SoundsConst::ENTER_SHOP), 1);
    go(14);
    go(15);
    // Read after loading and battle, so that the next difference belongs to scene 2 alone.
    const int sounds = effectsPlayed();
    go(2, false);
    EXPECT_EQ(effectsPlayed() - sounds, 1);
    EXPECT_EQ(effectsPlayed(SoundsConst::ENTER_COMMAND_CENTER), 1);
    go(8);
    // The count covers the whole test, so one play for scene 8 also shows that scenes 14 and 15
    // did not use this sound.
    EXPECT_EQ(effectsPlayed(SoundsConst::SWITCH_SCENE), 1);
}

TEST_F(SceneManagerTest, GoBackWalksTheBackMap) {
    go(0);
    go(1);
    go(5);
    // Scene 5 was entered from 1 and scene 1 from 0, so one step back leads to 1.
    scenes()->goBack();
    frames(1);
    EXPECT_EQ(current(), 1);
    // A scene reached without back entries goes to the cover scene, which is stored.
    go(7, false);
    scenes()->goBack();
    frames(1);
    EXPECT_EQ(current(), 0);
    // Going back without an entry writes the fallback into the map, so scene 7 now holds 0 instead
    // of -1.
    EXPECT_EQ(scenes()->getBackEntry(7), 0);
    go(14);
    scenes()->goBack();
    frames(1);
    EXPECT_EQ(current(), 14) << "the loading scene ignores going back";
}

TEST_F(SceneManagerTest, TheBackKeyAtTheCoverSceneEndsTheApplication) {
    go(0);
    releaseKey(engine::KeyCode::Back);
    EXPECT_TRUE(director()->isEndRequested());
}

TEST_F(SceneManagerTest, TheBackKeyClosesTheTopPopupFirstThenGoesBack) {
    go(0);
    go(1);
    go(6);
    PopupMgr::getInstance()->addPopup(popup(), false);
    PopupMgr::getInstance()->addPopup(popup(), true);
    frames(30);
    // Neither event may count: a back key that is only pressed, and the release of another key.
    pressKey(engine::KeyCode::Back);
    releaseKey(engine::KeyCode::Enter);
    frames(1);
    EXPECT_EQ(PopupMgr::getInstance()->getOverlays().size(), 1u) << "only a released back key counts";
    // Each release does one thing: the first closes the overlay, the second the queued popup, and
    // the third, with no popup left, goes from scene 6 back to 1. The frames between them let a
    // popup finish closing.
    releaseKey(engine::KeyCode::Back);
    frames(60);
    EXPECT_EQ(current(), 6);
    EXPECT_TRUE(PopupMgr::getInstance()->getOverlays().empty());
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u);
    releaseKey(engine::KeyCode::Back);
    frames(60);
    EXPECT_EQ(current(), 6);
    EXPECT_TRUE(PopupMgr::getInstance()->getQueue().empty());
    releaseKey(engine::KeyCode::Back);
    frames(1);
    EXPECT_EQ(current(), 1);
}

TEST_F(SceneManagerTest, ATutorialOrTheSwitchedOffBackKeyBlocksIt) {
    go(0);
    go(1);
    go(6);
    PopupMgr::getInstance()->addPopup(popup(), false);
    engine::Node* overlay = engine::Node::create();
    // While a tutorial node is set, the released key reaches neither the popup nor the scene. Once
    // it is gone, the disabled key is tested on the same popup, which must still be queued.
    scenes()->setTutorialNode(overlay);
    releaseKey(engine::KeyCode::Back);
    frames(30);
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u);
    scenes()->setTutorialNode(nullptr);
    frames(30);
    scenes()->setKeybackEnabled(false);
    releaseKey(engine::KeyCode::Back);
    frames(30);
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u);
    scenes()->setKeybackEnabled(true);
    // With both blocks lifted the same key closes the popup, and the scene stays at 6 because one
    // release does not also go back.
    releaseKey(engine::KeyCode::Back);
    frames(30);
    EXPECT_TRUE(PopupMgr::getInstance()->getQueue().empty());
    EXPECT_EQ(current(), 6);
}

TEST_F(SceneManagerTest, ASceneThatCannotBeBuiltLeavesThePlayerWhereTheyAre) {
    go(0);
    go(1);
    PopupMgr::getInstance()->addPopup(popup(), false);
    builder = [](int id) -> engine::Scene* {
        if (id == 3) return nullptr;
        return engine::createAutoreleased<IdScene>(id);
    };
    go(3);
    EXPECT_EQ(current(), 1);
    // The manager's id and the scene that is really running are checked separately, since a failed
    // change could leave them apart.
    EXPECT_EQ(dynamic_cast<IdScene*>(director()->getRunningScene())->id, 1);
    EXPECT_EQ(PopupMgr::getInstance()->getQueue().size(), 1u) << "the popups stay with the scene";
    EXPECT_EQ(scenes()->getBackEntry(3), -1);
    // The builder would return a scene for 16 and for -2, so it is the manager that has to refuse
    // ids outside its range.
    go(16);
    go(-2);
    EXPECT_EQ(current(), 1);
}

TEST_F(SceneManagerTest, LeavingTheCommandCentreTakesTheSnapshots) {
    MissionStageSaver* live = GameDataMgr::getInst(0)->getMissionSaver();
    live->setDifficultStageId(0, 4);
    go(0);
    go(2);
    EXPECT_NE(UIDataCache::getInstance()->getMissionSnapshot()->getDifficultStageId(0), 4)
        << "entering takes no snapshot";
    // Leaving scene 2 copies the live stage 4 into the snapshot. The live value then rises to 6,
    // and entering scene 2 again must leave the snapshot at 4, so that the two differ.
    go(3);
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSnapshot()->getDifficultStageId(0), 4);
    live->setDifficultStageId(0, 6);
    go(2);
    EXPECT_EQ(UIDataCache::getInstance()->getMissionSnapshot()->getDifficultStageId(0), 4)
        << "progress made elsewhere shows as a difference";
}

TEST_F(SceneManagerTest, GameErrorsPlayTheErrorSoundAndToastTheirText) {
    go(0);
    go(1);
    // Code 0 is no error and does nothing. Codes 1, 2, 3 and 5 give a sound and a toast, while 4
    // and 9 give the sound without a toast.
    const struct {
        int code;
        int sounds;
        int toasts;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 0}, {5, 1, 1}, {9, 1, 0}};
    for (const auto& c : cases) {
        clock.advance(100);  // past the sound manager's repeat guard
        const int sounds = effectsPlayed(SoundsConst::ERROR);
        // Toasts from earlier cases may still be on the layer, so only the increase is compared.
        const int shown = toasts();
        scenes()->showGameError(c.code);
        EXPECT_EQ(effectsPlayed(SoundsConst::ERROR) - sounds, c.sounds) << "code " << c.code;
        EXPECT_EQ(toasts() - shown, c.toasts) << "code " << c.code;
    }
    frames(60 * 2);
    EXPECT_EQ(toasts(), 0) << "toasts remove themselves";
}

TEST_F(SceneManagerTest, TheShortageViewListsWhatIsMissing) {
    go(0);
    go(1);
    // Both places are added up, so the checks do not depend on where a popup is put.
    auto managed = [] {
        return PopupMgr::getInstance()->getQueue().size() + PopupMgr::getInstance()->getOverlays().size();
    };
    auto topShortages = [] {
        auto* lack = dynamic_cast<LackItemsPopup*>(PopupMgr::getInstance()->getTopPopup());
        // 99 stands for a top popup of another kind, so the comparison fails instead of a null
        // pointer being used.
        return lack != nullptr ? lack->getPurchases().size() : size_t(99);
    };
    // The amounts below build on what the player owns, so the starting balance does not matter.
    // Asking for exactly that amount is not a shortage; 500 more is.
    const int crystals = GameDataMgr::getInst(0)->getMaterial(100);
    scenes()->showLackView(nullptr, nullptr);
    EXPECT_EQ(managed(), 0u);
    ItemAmounts enough{{100, crystals}};
    scenes()->showLackView(&enough, nullptr);
    EXPECT_EQ(managed(), 0u) << "nothing short, nothing offered";
    // Neither crystals nor this material can be auto-filled: a toast instead of an empty offer.
    ItemAmounts unfillable{{100, crystals + 500}, {2001, 3}};
    scenes()->showLackView(&unfillable, nullptr);
    EXPECT_EQ(managed(), 0u);
    EXPECT_EQ(toasts(), 1);
    // Two materials are short, but only 1001 can be bought by auto-fill, so the popup lists one
    // purchase.
    ItemAmounts both{{1001, 7}, {2001, 3}};
    scenes()->showLackView(&both, nullptr);
    ASSERT_EQ(managed(), 1u);
    EXPECT_EQ(topShortages(), 1u) << "only what auto-fill can buy";
    // Only crystals short: the top-up opens instead, through the screens' factory (none here).
    ItemAmounts crystalsOnly{{100, crystals + 500}, {101, 0}};
    scenes()->showLackView(&crystalsOnly, nullptr);
    EXPECT_EQ(managed(), 1u);
    scenes()->showRewards({}, nullptr);
    EXPECT_EQ(managed(), 1u) << "no rewards, no popup";
    scenes()->showRewards({{101, 5}}, nullptr);
    EXPECT_EQ(managed(), 2u);
}

TEST_F(SceneManagerTest, TheMenuShellsShowTheirFrameAndTopBar) {
    builder = createGameScene;
    go(0);
    // The list has to end with 12 and then 13: the back button below relies on the upgrade scene
    // having been entered from the shop, which leaves it without an entry.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        go(id);
        ASSERT_EQ(current(), id);
        auto* shell = dynamic_cast<MenuScene*>(director()->getRunningScene());
        ASSERT_NE(shell, nullptr) << "scene " << id;
        EXPECT_EQ(shell->getSceneId(), id);
        // The home town has its own bars; the mine map and the championship bring their own top bar.
        EXPECT_EQ(shell->getTopBar() != nullptr, id != 1 && id != 5 && id != 11) << "scene " << id;
        EXPECT_EQ(shell->getScreen(), nullptr) << "no screen is registered";
    }
    // The top bar's back button goes back like the back key: the shop recorded no entry for the
    // upgrade scene, so it leads to the cover scene.
    auto* upgrade = dynamic_cast<MenuScene*>(director()->getRunningScene());
    upgrade->getTopBar()->onBack();
    frames(1);
    EXPECT_EQ(current(), 0);
}

TEST_F(SceneManagerTest, AShellHostsItsRegisteredScreenBelowTheBarAndSurvivesAMissingOne) {
    builder = createGameScene;
    float givenHeight = 0;
    // The factory notes the height it is given and makes the screen exactly that size, so both the
    // space offered and the place where the shell puts the screen can be checked.
    SceneScreens::setFactory(SceneManager::RESEARCH, [&givenHeight](BaseScene&, float width, float height) {
        givenHeight = height;
        engine::Node* screen = engine::Node::create();
        screen->setContentSize(engine::Size(width, height));
        return screen;
    });
    // This factory makes nothing. The shell must still become the current scene, only without a
    // screen.
    SceneScreens::setFactory(SceneManager::UPGRADE, [](BaseScene&, float, float) { return nullptr; });
    go(0);
    go(3);
    auto* research = dynamic_cast<MenuScene*>(director()->getRunningScene());
    ASSERT_NE(research, nullptr);
    ASSERT_NE(research->getScreen(), nullptr);
    const float barHeight = research->getTopBar()->getBoundingBox().size.height;
    EXPECT_FLOAT_EQ(givenHeight, director()->getWinSize().height - barHeight);
    // The screen's top edge meets the bar's lower edge, so there is neither a gap nor an overlap.
    EXPECT_FLOAT_EQ(research->getScreen()->getBoundingBox().getMaxY(),
                    research->getTopBar()->getBoundingBox().getMinY());
    UIDataCache::getInstance()->setUpgradeIndex(7);  // no page for it
    go(13);
    EXPECT_EQ(current(), 13);
    EXPECT_EQ(dynamic_cast<MenuScene*>(director()->getRunningScene())->getScreen(), nullptr);
    // The research factory writes to a local of this test, so the registrations must not outlive
    // it.
    SceneScreens::clear();
}

}  // namespace
}  // namespace scenes_test

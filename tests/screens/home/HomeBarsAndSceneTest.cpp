/*
 * Enters the home scene and checks its bars, the popups their buttons open and the tutorial that
 * starts on entry. The bar tests enter the scene during set-up, then tap at the controls'
 * positions on the screen and look for the popup among the managed ones. The tutorial tests write
 * the player's progress first and enter afterwards, because the entry decides which group starts
 * and where the town is scrolled to.
 */
#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/util/EventDef.h"
#include "document/AccountSaver.h"
#include "document/PlayerSaver.h"
#include "document/TutorialSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "screens/home/DailySignPopup.h"
#include "screens/home/HeadSprite.h"
#include "screens/home/HomeBackground.h"
#include "screens/home/HomeBottomBar.h"
#include "screens/home/MetalItem.h"
#include "screens/home/PlayerInfoBar.h"
#include "screens/home/SettingPopup.h"
#include "screens/home/VipBadge.h"
#include "screens/home/VipDetailView.h"
#include "tests/screens/home/HomeTestKit.h"
#include "ui/ConnectionPopup.h"
#include "ui/TutorialDialog.h"

namespace home_test {
namespace {

// Begins each test on the home scene with the bars at rest. The assertion in the set-up is fatal,
// so a test body does not run without the scene; the wait matters because taps go to positions
// that still move during the slide-in.
class HomeBarsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_NE(goHome(), nullptr);
        frames(30);  // the bars' slide-in
    }
    HomeBottomBar* bottomBar() { return homeScreen()->getHomeBottomBar(); }
    PlayerInfoBar* playerBar() { return homeScreen()->getPlayerInfoBar(); }
};

TEST_F(HomeBarsTest, TheBottomBarHasItsFiveButtonsFromSettingsOnTheRightAndNoTestItem) {
    const char* names[] = {"settings", "mail", "ranking", "store", "sign_in"};
    // Larger than any position on the screen, so the first button passes; each later key must lie
    // further left than the one before.
    float previousX = 1e9f;
    for (int key = 0; key < 5; ++key) {
        HighlightButton* button = bottomBar()->getButton(key);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getName(), names[key]);
        EXPECT_LT(button->getPositionX(), previousX);
        previousX = button->getPositionX();
    }
    // The exact count catches an extra item under any name, not just the test item looked up
    // below.
    EXPECT_EQ(bottomBar()->getMenu()->getChildrenCount(), 5u);
    EXPECT_EQ(find(bottomBar(), "test"), nullptr);
}

TEST_F(HomeBarsTest, SignInOpensFromStageThreeAndSaysWhichZoneBefore) {
    setStage(2);
    tap(centreOf(bottomBar()->getButton(4)));
    // The toast names the stage that opens the sign-in, so the digit 3 is looked for and not the
    // whole translated text.
    EXPECT_NE(toastText().find('3'), std::string::npos);
    EXPECT_EQ(managedPopup<DailySignPopup>(), nullptr);
    setStage(3);
    // Calls the button's handler directly; with stage 3 reached, the same path queues the popup
    // where it gave a toast before.
    bottomBar()->onSignCallback();
    EXPECT_NE(managedPopup<DailySignPopup>(), nullptr);
}

TEST_F(HomeBarsTest, RankingWaitsForTheServerUnlessThePlayerIsRegisteredAndOnTime) {
    // An id of -1 stands for a player the server does not know yet.
    saverOf<AccountSaver>()->setServerUserId(-1);
    tap(centreOf(bottomBar()->getButton(2)));
    EXPECT_NE(managedPopup<ConnectionPopup>(), nullptr);
    // The last scene built is still the home scene, so the ranking was not opened behind the
    // connection popup.
    EXPECT_EQ(built.back(), SceneManager::HOME);
}

TEST_F(HomeBarsTest, TheSettingsButtonQueuesTheSettings) {
    tap(centreOf(bottomBar()->getButton(0)));
    EXPECT_NE(managedPopup<SettingPopup>(), nullptr);
}

TEST_F(HomeBarsTest, APlayerWithoutARankRowShowsMedalOneAnEmptyBarAndTheExperienceOverZero) {
    PlayerSaver* player = saverOf<PlayerSaver>();
    // Level 0 has no rank row. The medal then falls back to 1 with one star, and the experience
    // needed is 0, so the bar must show 0 percent instead of dividing 25 by it.
    player->setHonorLevel(0);
    player->setHonorExp(25);
    playerBar()->updateData();
    EXPECT_EQ(playerBar()->getMedal()->getShownMedal(), 1);
    EXPECT_EQ(playerBar()->getMedal()->getStarCount(), 1);
    EXPECT_FLOAT_EQ(playerBar()->getExpBar()->getPercentage(), 0);
    EXPECT_EQ(playerBar()->getExpText()->getString(), "25/0");
}

TEST_F(HomeBarsTest, ANewNameResizesTheVipBadgeAndLeavesTheOthersInPlace) {
    // Taken before the change, to show that a longer name and a wider badge do not push the head
    // aside.
    const engine::Vec2 head = playerBar()->getHead()->getPosition();
    saverOf<AccountSaver>()->setAnonymousName("Commander");
    saverOf<PlayerSaver>()->setVipLevel(10);
    // The savers do not touch the bar; this event makes it read the name and the VIP level again.
    GameDataMgr::updateEvent(EventDef::UI_PlayerNameUpdate, nullptr);
    EXPECT_EQ(playerBar()->getNameLabel()->getString(), "Commander");
    VipBadge* badge = playerBar()->getVipBadge();
    // The badge is exactly as wide as its picture and its digits together, here the two digits of
    // level 10.
    EXPECT_FLOAT_EQ(badge->getContentSize().width,
                    badge->getVipSprite()->getContentSize().width + badge->getDigits()->getContentSize().width);
    EXPECT_EQ(playerBar()->getHead()->getPosition(), head);
}

TEST_F(HomeBarsTest, ATapOnTheHeadOpensTheVipDetailsNotTheSettings) {
    tap(centreOf(playerBar()->getHead()));
    EXPECT_NE(managedPopup<VipDetailView>(), nullptr);
    EXPECT_EQ(managedPopup<SettingPopup>(), nullptr);
}

TEST_F(HomeBarsTest, ATapOnTheCardAwayFromHeadBadgeAndMedalOpensTheSettings) {
    PlayerInfoBar* bar = playerBar();
    engine::Node* card = bar->getBackground();
    const engine::Size size = card->getContentSize();
    // A negative x means no free spot yet and also ends both loops as soon as one is found.
    engine::Vec2 spot(-1, -1);
    // Searches the card on a grid of 4 units, starting 2 inside the edge, so the test does not
    // depend on where the layout puts the head, badge and medal.
    for (float x = 2; x < size.width && spot.x < 0; x += 4) {
        for (float y = 2; y < size.height && spot.x < 0; y += 4) {
            const engine::Vec2 p(x, y);
            const bool taken = bar->getHead()->getBoundingBox().containsPoint(p) ||
                               bar->getVipBadge()->getBoundingBox().containsPoint(p) ||
                               bar->getMedal()->getBoundingBox().containsPoint(p);
            if (!taken) spot = p;
        }
    }
    // Fails here if the three controls cover every grid point, rather than tapping at -1, -1.
    ASSERT_GE(spot.x, 0);
    tap(card->convertToWorldSpace(spot));
    EXPECT_NE(managedPopup<SettingPopup>(), nullptr);
    EXPECT_EQ(managedPopup<VipDetailView>(), nullptr);
}

class HomeSceneTutorialTest : public HomeTest {
protected:
    // Waits 90 frames for the dialog to appear and returns its group, or 0 when no tutorial dialog
    // is up.
    int startedGroup() {
        frames(90);
        auto* dialog = dynamic_cast<TutorialDialog*>(scenes()->getTutorialNode());
        return dialog != nullptr ? dialog->getGroupId() : 0;
    }
};

TEST_F(HomeSceneTutorialTest, TheFirstTutorialsStartByTheProgressOfThePlayer) {
    struct Case {
        int clears, stage;
        bool championshipDone;
        int group;
        float offset;  // the town's offset after the entry; 0 when unchanged
    };
    // The order matters: a finished championship tutorial stays finished in the saver, so the case
    // that still expects it comes before those that have it done. The last case differs from the
    // mine's only in the stage, 6 instead of 9, and starts nothing.
    const Case cases[] = {
        {0, 9, false, HomeScene::TUTORIAL_FIRST_STAGE, 0},
        {3, 9, false, HomeScene::TUTORIAL_CHAMPIONSHIP, -623},
        {3, 9, true, HomeScene::TUTORIAL_MINE, -1623},
        {3, 6, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        auto* stages = saverOf<MissionStageSaver>();
        stages->setStageClearTimes(c.clears);
        setStage(c.stage);
        auto* tutorials = saverOf<TutorialSaver>();
        if (c.championshipDone) tutorials->tutorial(HomeScene::TUTORIAL_CHAMPIONSHIP);
        // Drops the dialog the previous case left, which would otherwise be taken for this case's
        // tutorial.
        scenes()->releaseTutorial();
        // A known start that is neither -623 nor -1623, so a matching offset must have been set by
        // the entry.
        UIDataCache::getInstance()->setHomeOffset(-700);
        ASSERT_NE(goHome(), nullptr);
        if (c.offset != 0) {
            EXPECT_FLOAT_EQ(homeScreen()->getTown()->getScrollView()->getContentOffset().x, c.offset);
        }
        EXPECT_EQ(startedGroup(), c.group);
        // Leaves the home scene so that the next case enters it anew and the choice is made again.
        go(SceneManager::MAIN);
    }
}

TEST_F(HomeSceneTutorialTest, ATutorialLeftWithoutPausingGoesWithItsSceneAndTheBackKeyWorksAgain) {
    saverOf<MissionStageSaver>()->setStageClearTimes(3);
    setStage(9);
    ASSERT_NE(goHome(), nullptr);
    EXPECT_EQ(startedGroup(), HomeScene::TUTORIAL_CHAMPIONSHIP);
    // Leaves while the dialog is still up, without finishing the tutorial.
    go(SceneManager::MAIN);
    frames(2);
    EXPECT_EQ(scenes()->getTutorialNode(), nullptr);
    // A dialog left behind could still hold the back key; reaching the home scene from the main
    // one shows that the key gets through.
    releaseKey(engine::KeyCode::Back);
    frames(2);
    EXPECT_EQ(scenes()->getCurrentSceneType(), SceneManager::HOME);
}

TEST_F(HomeSceneTutorialTest, TheSceneHostsTheTownWithBothBarsAndItsButtons) {
    HomeScene* home = goHome();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->getParts(), nullptr);
    EXPECT_NE(home->getParts()->getBottomBar(), nullptr);
    EXPECT_NE(home->getParts()->getPlayerBar(), nullptr);
    EXPECT_FALSE(home->getWheelButton()->isVisible());  // no video ready
    EXPECT_EQ(home->getEventButton()->getName(), "event");
    // The handler builds the shop scene at once, so no frame has to pass before the check.
    home->onShop();
    EXPECT_EQ(built.back(), SceneManager::SHOP);
}

}  // namespace
}  // namespace home_test

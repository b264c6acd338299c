/*
 * Enters scenes through PopupMgr and checks which automatic popups appear, using a recording
 * rating service and the popup factory of the UI test base. The first fixture covers the rate box:
 * how it is armed, what holds it back and what a tap saves. The second covers the home scene,
 * where the sign-in popup comes before the event offers. What was already shown is remembered in
 * singletons that outlive a test, so the home fixture resets those marks around each test.
 */
#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "config/SignRewardConfig.h"
#include "document/DailySaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "managers/DailySignMgr.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AutoPopups.h"
#include "ui/GameMessageBox.h"

namespace {

// Counts the calls, so a test can tell one rating from two.
class RecordingRating : public RatingService {
public:
    void rate() override { ++rated; }
    int rated = 0;
};

class AutoPopupsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UiServices::setRatingService(&rating);
    }
    void TearDown() override {
        // The service is a member of this fixture, so the global pointer to it is cleared before
        // the fixture is destroyed.
        UiServices::setRatingService(nullptr);
        UiTest::TearDown();
    }
    test_support::DocumentFixture document;
    RecordingRating rating;
};

TEST_F(AutoPopupsTest, TheManagersArmTheRateBoxThroughTheirHook) {
    PopupMgr::getInstance();  // registers itself when first made, as the game's start does
    ManagerHooks::ratePopup().setRatePopup(true);
    EXPECT_TRUE(PopupMgr::getInstance()->isRatePopupArmed());
    ManagerHooks::ratePopup().setRatePopup(false);
    EXPECT_FALSE(PopupMgr::getInstance()->isRatePopupArmed());
}

TEST_F(AutoPopupsTest, NoAutomaticPopupWhileTheRuleSaysNoOrATutorialRuns) {
    PopupMgr::getInstance()->setRatePopup(true);
    PopupMgr::getInstance()->onEnterScene(AutoPopups::SCENE_COMMAND_CENTER);  // the server said no prompt
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    // An entry that was held back does not use up the request: the box stays armed for a later
    // scene.
    EXPECT_TRUE(PopupMgr::getInstance()->isRatePopupArmed());
    engine::Node* tutorial = engine::Node::create();
    // The host reports a running tutorial by a node that is not null; the node needs no content.
    host.tutorial = tutorial;
    for (int scene : {1, 2, 3, 11}) PopupMgr::getInstance()->onEnterScene(scene);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
}

TEST_F(AutoPopupsTest, TheRateBoxRatesOnceAndSaves) {
    // Taken before the box opens, so the comparison at the end shows that the rating reached the
    // saved document and not just the saver in memory.
    const std::string unsaved = document.savedText();
    GameMessageBox* box = AutoPopups::showRateBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), box);
    seconds(0.3f);
    tap(centreOf(box->getOkButton()));
    // The second tap lands on the same button and must not rate again.
    tap(centreOf(box->getOkButton()));
    EXPECT_EQ(rating.rated, 1);
    EXPECT_TRUE(saverOf<PlayerSaver>()->getRated());
    EXPECT_NE(document.savedText(), unsaved);
}

class HomePopupsTest : public AutoPopupsTest {
protected:
    void SetUp() override {
        AutoPopupsTest::SetUp();
        // One row holds a whole cycle: day N gives N pieces of material 100 + N, from one piece of
        // 101 to seven of 107.
        config.load<SignRewardConfig>(R"([{"month":1,"week":1,"day1":101,"num1":1,"day2":102,"num2":2,
          "day3":103,"num3":3,"day4":104,"num4":4,"day5":105,"num5":5,"day6":106,"num6":6,"day7":107,"num7":7}])");
        sign()->initItems();
        // Home popups need a corrected server clock; with false, nothing opens.
        serverClock.corrected = true;
        // Day 1 of the cycle is due: the last claim was yesterday.
        saverOf<DailySaver>()->setSignDayNum(1);
        saverOf<DailySaver>()->setSignLastTime(serverClock.serverTime - 86400);
        // Stage 3 is enough for the sign-in popup and offer 201, while stage 2 opens nothing and
        // stage 10 adds more offers.
        setStage(3);
        // GameEventMgr keeps its shown marks between tests, so an offer opened by an earlier test
        // would not open again without this.
        for (int id : {103, 201, 202, 203, 204, 205}) GameEventMgr::getInstance()->resetPopupEvent(id);
    }
    void TearDown() override {
        // The shown flag lives for the run; a claim clears it for the next test.
        sign()->signDay(saverOf<DailySaver>()->getSignDayNum());
        AutoPopupsTest::TearDown();
    }
    static DailySignMgr* sign() { return DailySignMgr::getInstance(); }
    void setStage(int stage) { document.data()->getMissionSaver()->setDifficultStageId(0, stage); }
    // Each entry a minute later: an offer shows from the second after its start.
    void enterHome() {
        serverClock.serverTime += 60;
        // Emptied before the scene is entered, so created lists only what this entry made.
        factory.created.clear();
        PopupMgr::getInstance()->onEnterScene(AutoPopups::SCENE_HOME);
    }
    test_support::ConfigFixture config;
};

TEST_F(HomePopupsTest, TheSignInPopupOpensOncePerRunBeforeTheOffers) {
    enterHome();
    EXPECT_EQ(factory.created, (std::vector<std::string>{"daily", "event 201"}));
    ASSERT_EQ(PopupMgr::getInstance()->getQueue().size(), 2u);
    // Both popups are made in the same entry, but the first one made is on top and the offer waits
    // in the queue.
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), factory.popups.front());
    EXPECT_TRUE(sign()->isPopuped());

    // Nothing new is made although neither popup was closed: being opened is what counts as shown.
    enterHome();
    EXPECT_TRUE(factory.created.empty());
}

TEST_F(HomePopupsTest, OffersPopUpTwoAtATimeAndEachOnce) {
    // From stage 10 the weapon, cube and skin offers all run.
    setStage(10);
    // Marks the sign-in popup as shown, so it takes neither of the two places. Three offers run,
    // which gives 201 and 202 on the first entry, 204 on the second and none on the third.
    sign()->setPopuped();
    enterHome();
    EXPECT_EQ(factory.created, (std::vector<std::string>{"event 201", "event 202"}));
    enterHome();
    EXPECT_EQ(factory.created, std::vector<std::string>{"event 204"});
    enterHome();
    EXPECT_TRUE(factory.created.empty());
}

TEST_F(HomePopupsTest, NothingOpensOfflineOrInTheFirstStages) {
    struct Case {
        bool corrected;
        int stage;
    };
    // Each case breaks one condition and meets the other: stage 10 without a corrected clock, then
    // a corrected clock at stage 2.
    for (const Case c : {Case{false, 10}, Case{true, 2}}) {
        serverClock.corrected = c.corrected;
        setStage(c.stage);
        enterHome();
        EXPECT_TRUE(factory.created.empty()) << c.corrected << " " << c.stage;
        // A blocked entry leaves the sign-in unmarked, so it can still open later in the run.
        EXPECT_FALSE(sign()->isPopuped());
    }
}

TEST_F(HomePopupsTest, WithoutTheScreensNothingCountsAsShown) {
    // Without a factory no popup can be made. The marks must then stay unset, or the entry after
    // the factory returns would skip both popups.
    UiServices::setPopupFactory(nullptr);
    enterHome();
    EXPECT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    EXPECT_FALSE(sign()->isPopuped());
    EXPECT_FALSE(GameEventMgr::getInstance()->isPopuped(201));

    UiServices::setPopupFactory(&factory);
    enterHome();
    EXPECT_EQ(factory.created, (std::vector<std::string>{"daily", "event 201"}));
}

}  // namespace

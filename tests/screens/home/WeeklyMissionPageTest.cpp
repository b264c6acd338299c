// The weekly missions page: each day's target and reward of a mission, the claim, short day
// lists and targets of 0, and a week that changes while the page is open.

#include <gtest/gtest.h>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/TabCtrl.h"
#include "config/EventWeeklyMissionConfig.h"
#include "config/RewardCustomConfig.h"
#include "document/GameEventSaver.h"
#include "document/WeeklyMissionItemSaver.h"
#include "engine/core/Layer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/GameDays.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "screens/home/EventWeeklyMissionItem.h"
#include "screens/home/EventWeeklyMissionPage.h"
#include "tests/screens/home/HomeScreensTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "ui/ProgressCursorEffect.h"
#include "ui/RewardPopup.h"

namespace home_test {
namespace {

constexpr int KILLS = GameEventMgr::WEEKLY_KILLS;
constexpr int BRANCH = GameEventMgr::WEEKLY_BRANCH_WON;

class WeeklyMissionPageTest : public ScreenTest {
protected:
    // The order matters: the rows are loaded and the server time is set before the week is
    // started, and the week has started before a page is opened. Week 1 has two missions and week
    // 2 only one, so the row count tells them apart.
    void SetUp() override {
        ScreenTest::SetUp();
        // Kills list three days only; the third target is 0.
        config.load<EventWeeklyMissionConfig>(R"([
            {"week":1,"mission_type":2,"num":"10|20|0","reward":"901|902|903"},
            {"week":1,"mission_type":5,"num":"1|2|3|4|5|6|7","reward":"902|902|902|902|902|902|902"},
            {"week":2,"mission_type":2,"num":"99|99|99|99|99|99|99","reward":"903|903|903|903|903|903|903"}])");
        // An item of 0 is an empty slot and gets no cell, so reward 901 shows three cells while
        // 902 and 903 show one each.
        config.load<RewardCustomConfig>(R"([
            {"reward_id":901,"item1":100,"num1":5,"item2":101,"num2":50,"item3":1001,"num3":2,"item4":0,"num4":0},
            {"reward_id":902,"item1":101,"num1":7,"item2":0,"num2":0,"item3":0,"num3":0,"item4":0,"num4":0},
            {"reward_id":903,"item1":1001,"num1":1,"item2":0,"num2":0,"item3":0,"num3":0,"item4":0,"num4":0}])");
        // The week begins at a local midnight. Times in the tests are set an hour after a
        // midnight, well inside the day they mean.
        weekStart = GameDays::localMidnight(NOW);
        server.set(weekStart + 3600);  // the first day of the week
        ASSERT_TRUE(GameEventMgr::getInstance()->checkWeeklyMissions());
        go(SceneManager::EQUIP);
    }
    // One frame runs after the page joins the scene, before the tests read its rows. The null
    // return is for callers to assert on.
    EventWeeklyMissionPage* openPage() {
        auto* page = engine::createAutoreleased<EventWeeklyMissionPage>();
        EXPECT_NE(page, nullptr);
        if (page == nullptr) return nullptr;
        scene()->getUILayer()->addChild(page);
        frames(1);
        return page;
    }
    // Null when the table has no cell at that index or the cell is of another type. Row 0 is the
    // kills mission and row 1, in week 1 only, the branch mission.
    static EventWeeklyMissionItem* row(EventWeeklyMissionPage* page, int index) {
        return dynamic_cast<EventWeeklyMissionItem*>(page->getTable()->cellAtIndex(index));
    }
    // A mission has one experience value for the whole week; only the target it is measured
    // against changes with the day.
    static void setExp(int kind, int exp) { saverOf<GameEventSaver>()->getWeeklyMissionItemSaver(kind)->setExp(exp); }
    static int rewardPopups() {
        int count = 0;
        // A reward popup may sit in the queue or among the overlays, so both lists are counted.
        for (const auto* list : {&PopupMgr::getInstance()->getQueue(), &PopupMgr::getInstance()->getOverlays()})
            for (const auto& popup : *list) count += dynamic_cast<RewardPopup*>(popup.get()) != nullptr;
        return count;
    }

    test_support::ConfigFixture config;
    int64_t weekStart = 0;
};

TEST_F(WeeklyMissionPageTest, EachDayShowsItsOwnTargetRewardAndState) {
    struct Case {
        const char* name;
        // The tab counts from 0, and a day is open once at least that many days have passed.
        int day;
        int daysPassed;
        int exp;
        bool button;
        bool bar;
        const char* progress;
        int target;
        std::size_t cells;
    } cases[] = {
        {"met on an open day", 0, 0, 15, true, false, "10/10", 10, 3},
        {"met on a day not open yet", 1, 0, 25, false, true, "20/20", 20, 1},
        {"short of the target", 1, 1, 4, false, true, "4/20", 20, 1},
        {"a target of 0 is met at once", 2, 2, 0, true, false, "0/0", 0, 1},
        {"a day the row does not list", 3, 3, 50, false, true, "0/0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock moves before the page is built, so the page sees the day as open or closed
        // from the start.
        server.set(weekStart + 3600 + int64_t{c.daysPassed} * 86400);
        setExp(KILLS, c.exp);
        EventWeeklyMissionPage* page = openPage();
        ASSERT_NE(page, nullptr);
        // The row is fetched only after the tab has changed, so that it is the one for the chosen
        // day.
        page->getDayTabs()->selected(c.day, true);
        EventWeeklyMissionItem* kills = row(page, 0);
        ASSERT_NE(kills, nullptr);
        EXPECT_EQ(kills->getDay(), c.day);
        EXPECT_EQ(kills->getTarget(), c.target);
        EXPECT_EQ(kills->getClaimButton()->isVisible(), c.button);
        EXPECT_EQ(kills->getProgressBar()->isVisible(), c.bar);
        EXPECT_FALSE(kills->getClearStamp()->isVisible());
        EXPECT_EQ(kills->getProgressText()->getString(), c.progress);
        EXPECT_EQ(kills->getRewardCells().size(), c.cells);
        // The page leaves the scene so that the next case does not open its own on top of it.
        page->removeFromParent();
    }
}

TEST_F(WeeklyMissionPageTest, OnlyTheFirstDayIsDrawnOpenOnTheWeeksFirstDay) {
    EventWeeklyMissionPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getDayTabs()->getTabCount(), 7);
    EXPECT_EQ(page->getRows().size(), 2u);
    for (int day = 0; day < 7; ++day) EXPECT_EQ(GameEventMgr::getInstance()->isActiveWeeklyDay(day), day == 0) << day;
    EXPECT_NE(findNode(page, "day_7"), nullptr);
    // The progress is the same on every day, the cursor only strictly between 0 and 100.
    setExp(BRANCH, 2);
    // The fourth day asks for 4, so 2 wins fill half the bar. The second day asks for 2, and the
    // same 2 wins read as complete there.
    page->getDayTabs()->selected(3, true);
    EventWeeklyMissionItem* branch = row(page, 1);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->getProgressText()->getString(), "2/4");
    EXPECT_FLOAT_EQ(branch->getProgressTimer()->getPercentage(), 50);
    page->getDayTabs()->selected(1, true);
    EXPECT_EQ(row(page, 1)->getProgressText()->getString(), "2/2");
}

TEST_F(WeeklyMissionPageTest, AClaimShowsItsRewardOnceAndStampsTheRow) {
    setExp(KILLS, 12);
    EventWeeklyMissionPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EventWeeklyMissionItem* kills = row(page, 0);
    ASSERT_NE(kills, nullptr);
    // The change in the amount is compared, whatever the player owned before. Reward 901 holds 50
    // of item 101.
    const int coins = material(101);
    ASSERT_TRUE(tap(kills, "claim"));
    EXPECT_EQ(material(101) - coins, 50);
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_TRUE(kills->getClearStamp()->isVisible());
    EXPECT_FALSE(kills->getClaimButton()->isVisible());
    // Asked again (the row was not refreshed): the manager refuses and no reward shows.
    kills->onClaim();
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_EQ(material(101) - coins, 50);
}

// A claim is booked against the document's week: a page still showing the old week reloads
// instead of claiming.
TEST_F(WeeklyMissionPageTest, ANewWeekWhileThePageIsOpenReloadsItBeforeAnyClaim) {
    setExp(KILLS, 12);
    EventWeeklyMissionPage* page = openPage();
    ASSERT_NE(page, nullptr);
    // This pointer is kept on purpose: it is the week 1 row whose claim is called after the week
    // has changed.
    EventWeeklyMissionItem* old = row(page, 0);
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(old->getClaimButton()->isVisible());

    // The week runs out and the event list starts the next one.
    server.set(weekStart + 7 * 86400 + 3600);
    ASSERT_TRUE(GameEventMgr::getInstance()->checkWeeklyMissions());
    ASSERT_EQ(saverOf<GameEventSaver>()->getWeeklyMissionIndex(), 2);
    // 200 is above the new target of 99 and the first day is open, so the new week's mission could
    // be claimed. Only the reload keeps the old row from booking it.
    setExp(KILLS, 200);
    // Item 1001 is part of both the old reward 901 and the new reward 903, so an unchanged amount
    // rules out either payment.
    const int before = material(1001);
    old->onClaim();
    EXPECT_EQ(rewardPopups(), 0);
    EXPECT_EQ(material(1001), before);
    EXPECT_FALSE(saverOf<GameEventSaver>()->getWeeklyMissionItemSaver(KILLS)->getClaimed(0));
    EXPECT_EQ(page->getWeek(), 2);
    // The page's rows are already those of week 2 when onClaim returns. The table cell is read one
    // frame later, and the old row is not used again.
    ASSERT_EQ(page->getRows().size(), 1u);
    frames(1);
    EventWeeklyMissionItem* fresh = row(page, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getTarget(), 99);
    EXPECT_EQ(fresh->getProgressText()->getString(), "99/99");
}

}  // namespace
}  // namespace home_test

// The mine scene: the map items on a manual clock, the detail panel's pages by taps, the videos,
// the upgrade page, the top bar and the one-time unlock reward.

#include <gtest/gtest.h>

#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/NumberLabel.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/MineItemSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/TutorialSaver.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "managers/MineMgr.h"
#include "managers/StringManager.h"
#include "scenes/MineScene.h"
#include "screens/progression/MineIdlePanel.h"
#include "screens/progression/MineItem.h"
#include "screens/progression/MineMap.h"
#include "screens/progression/MinePanel.h"
#include "screens/progression/MineTopBar.h"
#include "screens/progression/MineUpgradePanel.h"
#include "screens/progression/MineWorkPanel.h"
#include "screens/progression/MineWorkingPanel.h"
#include "tests/screens/progression/ProgressionTestKit.h"
#include "ui/CommonItem.h"
#include "ui/CurrencyNode.h"
#include "ui/MineSlider.h"
#include "ui/PopupMgr.h"
#include "ui/RewardPopup.h"
#include "ui/TutorialDialog.h"

namespace progression_test {
namespace {

// Runs the mine scene on a manual clock and follows a mine from locked or idle through a running
// job to its claim, checking both the nodes and the document behind them. The fixture seeds stage,
// workers, bread and coins before a scene exists; open() then enters the scene and returns the
// map, which leads to the items, the panel's pages and the top bar. Jobs move on by taps, MineMgr
// calls or clock steps. A watched video is a posted event, and the id in UIDataCache decides which
// action it completes.
constexpr int COIN = 101;
constexpr int WORKER = 102;
constexpr int BREAD = 1120;
constexpr int MINE = 1;  // opens at stage 8; level 1: 5 workers for up to 4 half hours, paid in bread

class MineScreensTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Stage 8 opens the first mine and leaves the second, which needs stage 12, locked.
        GameDataMgr::getInst(0)->getMissionSaver()->setDifficultStageId(0, 8);
        MineMgr::getInst()->init();
        // Marks the unlock reward as seen, so its popup does not cover the map; the reward's own
        // tests set this back to false.
        mines()->setViewed(true);
        // Ten workers are twice what a full job at level 1 takes, so a start visibly leaves five
        // behind.
        setMaterial(WORKER, 10);
        setMaterial(BREAD, 100);
        setMaterial(COIN, 0);
    }
    static MineSaver* mines() { return dynamic_cast<MineSaver*>(GameDataMgr::getInst(0)->getSaver(MineSaver::NAME)); }
    // Fetched again for each check instead of being kept, so a test reads the mine's present
    // state.
    static MineItemSaver* mine(int id) { return mines()->createItem(id); }
    // Null when the running scene is not the mine scene or its screen is not the map, so callers
    // assert the result before using it.
    MineMap* open() {
        go(SceneManager::MINE);
        auto* scene = dynamic_cast<MineScene*>(director()->getRunningScene());
        return scene != nullptr ? dynamic_cast<MineMap*>(scene->getScreen()) : nullptr;
    }
    // Moves the clock, then runs one frame so that the nodes can take up the new time. n must not
    // be negative, since the cast to an unsigned type would turn it into a huge step.
    void minutes(int n) {
        clock.advance(static_cast<uint64_t>(n) * 60'000);
        frames(1);
    }
    // The event carries no data, so a listener can tell whose video ended only by the id in
    // UIDataCache.
    static void videoWatched() { GameDataMgr::updateEvent(EventDef::SYS_AD_COMPLETE, nullptr); }
    static std::string text(int id) { return StringManager::getInstance()->getString(id); }
};

TEST_F(MineScreensTest, TheMapShowsEveryStateOfAMine) {
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getMineItemCount(), 5);
    // From here on the name open means this item and hides the fixture's method, so the scene
    // cannot be entered again by open() in this test.
    MineItem* open = map->getItem(0);
    MineItem* locked = map->getItem(1);
    // Locked: the stage that opens it, no level, badge or percent.
    EXPECT_TRUE(locked->getLockLabel()->isVisible());
    // The second mine opens at stage 12, while the fixture stands at 8.
    EXPECT_NE(locked->getLockLabel()->getString().find("12"), std::string::npos);
    EXPECT_FALSE(locked->getLevelLabel()->isVisible());
    EXPECT_FALSE(locked->getBadge()->isVisible());
    // Idle: the level only, an empty gauge.
    EXPECT_FALSE(open->getLockLabel()->isVisible());
    EXPECT_EQ(open->getLevelLabel()->getString(), text(TextDefine::LV) + "1");
    EXPECT_FALSE(open->getBadge()->isVisible());
    EXPECT_FALSE(open->getTimePlate()->isVisible());
    EXPECT_EQ(open->getShownPercent(), 0);

    // A result of 0 means the job started. Five workers for 4 half hours make a job of 120
    // minutes.
    ASSERT_EQ(MineMgr::getInst()->start(MINE, 5, 4), 0);
    frames(1);
    EXPECT_TRUE(open->getBadge()->isVisible());
    EXPECT_TRUE(open->getTimePlate()->isVisible());
    EXPECT_TRUE(open->getPercentLabel()->isVisible());
    minutes(60);  // half of two hours
    EXPECT_EQ(open->getShownPercent(), 50);
    EXPECT_EQ(open->getTimeLabel()->getString(), "01:00:00");
    EXPECT_TRUE(open->getGaugeClip()->isVisible());

    // 60 + 61 = 121 minutes, one past the end. The finished mine swaps the clipped gauge for the
    // full one and drops the time, but keeps its badge for the claim.
    minutes(61);
    EXPECT_EQ(open->getShownPercent(), 100);
    EXPECT_FALSE(open->getTimePlate()->isVisible());
    EXPECT_TRUE(open->getFullGauge()->isVisible());
    EXPECT_FALSE(open->getGaugeClip()->isVisible());
}

TEST_F(MineScreensTest, AJobFinishedWhileAwayShowsFullAtOnce) {
    // The job starts and ends before the map exists, so the item has to work out the finished
    // state when it is loaded, without having seen the job run.
    ASSERT_EQ(MineMgr::getInst()->start(MINE, 5, 4), 0);
    // Three hours against a job of two.
    clock.advance(3 * 3600'000);
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    MineItem* item = map->getItem(0);
    EXPECT_EQ(item->getShownPercent(), 100);
    EXPECT_TRUE(item->getFullGauge()->isVisible());
    EXPECT_FALSE(item->getTimePlate()->isVisible());
    EXPECT_TRUE(item->getBadge()->isVisible());
}

TEST_F(MineScreensTest, TheGaugeDrawsOncePerPercent) {
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    MineItem* item = map->getItem(0);
    // Loading the item may already have drawn the gauge, so draws are counted from here.
    const int draws = item->getGaugeDraws();
    item->setPercent(40);
    item->setPercent(40);
    EXPECT_EQ(item->getGaugeDraws(), draws + 1);
    // At 100 the full gauge takes over, so nothing is drawn and the count stays.
    item->setPercent(100);
    EXPECT_EQ(item->getGaugeDraws(), draws + 1);
    // Between 1 and 99 the count is the percent plus 10, as 1 gives 11 and 99 gives 109. An empty
    // gauge, a full one and a value past 100 need no vertices.
    const struct {
        int percent;
        int vertices;
    } cases[] = {{0, 0}, {1, 11}, {99, 109}, {100, 0}, {130, 0}};
    for (const auto& c : cases) EXPECT_EQ(MineItem::gaugeVertexCount(c.percent), c.vertices) << c.percent;
}

TEST_F(MineScreensTest, AWorkIsStartedWaitedForAndClaimedByTaps) {
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    MinePanel* panel = map->getPanel();
    EXPECT_FALSE(panel->isVisible());
    // A locked mine opens nothing.
    tapNode(map->getItem(1));
    EXPECT_FALSE(panel->isVisible());

    // Node names count from 0 and mine ids from 1, so mine_0 is the mine with id 1.
    tap("mine_0");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getShownPage(), MinePanel::PAGE_IDLE);
    tap("mine_work");
    EXPECT_EQ(panel->getShownPage(), MinePanel::PAGE_WORK);
    auto* work = static_cast<MineWorkPanel*>(panel->getPage(MinePanel::PAGE_WORK));
    // The sliders open at the most the level allows. Their getPercent holds the chosen amount, not
    // a share: 5 workers and 4 half hours, which the label shows as 4 x 0.5 = 2.0h.
    EXPECT_EQ(work->getWorkersSlider()->getPercent(), 5);
    EXPECT_EQ(work->getTimeSlider()->getPercent(), 4);
    EXPECT_EQ(work->getTimeLabel()->getString(), "2.0h");
    EXPECT_EQ(work->getCostItem()->getItemId(), BREAD);

    frames(4);
    tapNode(work->getTimeSlider()->getMinusButton());
    // One press of minus takes off one half hour, from 4 to 3, and the label and reward follow.
    EXPECT_EQ(work->getTimeSlider()->getPercent(), 3);
    EXPECT_EQ(work->getTimeLabel()->getString(), "1.5h");
    // Asked for the same choice as on the page, 5 workers for 3 half hours; the amount, its second
    // part, is used again at the claim.
    const ItemAmount reward = MineMgr::getInst()->getReward(MINE, 5, 3);
    EXPECT_EQ(work->getRewardItem()->getNumHas(), reward.second);

    tap("mine_start");
    EXPECT_EQ(panel->getShownPage(), MinePanel::PAGE_WORKING);
    // The workers leave the stock while the job runs, 10 - 5 = 5, and come back with the claim.
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(WORKER), 5);
    // The target number is compared, so the check does not depend on how the number is being shown
    // at this moment.
    EXPECT_EQ(map->getTopBar()->getWorkersNode()->getNumber()->getTargetNumber(), 5);
    auto* working = static_cast<MineWorkingPanel*>(panel->getPage(MinePanel::PAGE_WORKING));
    EXPECT_TRUE(working->isStripeMoving());
    EXPECT_FALSE(working->getClaimButton()->isVisible());
    EXPECT_EQ(working->getStatusLabel()->getString(), text(TextDefine::MINE_WORKING));

    // Three half hours are 90 minutes, so 91 is just past the end.
    minutes(91);
    EXPECT_TRUE(working->getClaimButton()->isVisible());
    EXPECT_FALSE(working->isStripeMoving());
    // The status text changes only on the next load.
    EXPECT_EQ(working->getStatusLabel()->getString(), text(TextDefine::MINE_WORKING));

    // Read right before the claim, so the difference afterwards is the job's reward alone.
    const int coins = GameDataMgr::getInst(0)->getMaterial(COIN);
    tap("mine_claim");
    EXPECT_EQ(panel->getShownPage(), MinePanel::PAGE_IDLE);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), coins + reward.second);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(WORKER), 10);
    EXPECT_NE(dynamic_cast<RewardPopup*>(PopupMgr::getInstance()->getTopPopup()), nullptr);
}

TEST_F(MineScreensTest, TheWorkPageStartsAtTheFullChoiceAndRefusesWhatCannotStart) {
    // Fewer workers than the five a full job asks for, so the page opens on a choice that cannot
    // be met.
    setMaterial(WORKER, 3);
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    map->getPanel()->loadData(MINE);
    map->getPanel()->showPanel(MinePanel::PAGE_WORK);
    auto* work = static_cast<MineWorkPanel*>(map->getPanel()->getPage(MinePanel::PAGE_WORK));
    EXPECT_EQ(work->getWorkersSlider()->getPercent(), 5);
    // Red marks a choice above the stock, 5 of 3 here; 2 of 3 further down reads white.
    EXPECT_EQ(work->getWorkersLabel()->getColor(), engine::Color3B(255, 51, 51));
    // Calls the handler directly, so the refusal is shown to come from the start itself and not
    // only from a disabled button.
    work->onStart();
    EXPECT_EQ(map->getPanel()->getShownPage(), MinePanel::PAGE_WORK);
    EXPECT_EQ(mine(MINE)->getWorkerNum(), 0);

    // Reloading keeps the choice; none gives no start.
    work->getWorkersSlider()->changePercent(0);
    map->getPanel()->showPanel(MinePanel::PAGE_WORK);
    // Five here would mean that showing the page again had reset the slider to the full choice.
    EXPECT_EQ(work->getWorkersSlider()->getPercent(), 0);
    EXPECT_FALSE(work->getStartNode()->isEnabled());
    work->getWorkersSlider()->changePercent(2);
    EXPECT_TRUE(work->getStartNode()->isEnabled());
    EXPECT_EQ(work->getWorkersLabel()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(MineScreensTest, EachVideoActsOnceAndOnlyForItsOwnId) {
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    // The job must run before loadData, so that the panel loads a mine at work and its working
    // page is there to be fetched.
    ASSERT_EQ(MineMgr::getInst()->start(MINE, 5, 4), 0);
    map->getPanel()->loadData(MINE);
    auto* working = static_cast<MineWorkingPanel*>(map->getPanel()->getPage(MinePanel::PAGE_WORKING));
    ASSERT_NE(working, nullptr);
    ASSERT_TRUE(working->getSpeedupButton()->isEnabled());
    UIDataCache* cache = UIDataCache::getInstance();

    // Another screen's video changes nothing here.
    cache->setAdVideoId(3);
    videoWatched();
    // The time left is in seconds: 4 half hours are 7200.
    EXPECT_EQ(MineMgr::getInst()->getWorkingLeftTime(MINE), 7200);

    working->onSpeedup();
    EXPECT_EQ(cache->getAdVideoId(), 1);
    videoWatched();
    // Half of 7200; the clock has not moved, so the whole change comes from the video.
    EXPECT_EQ(MineMgr::getInst()->getWorkingLeftTime(MINE), 3600);
    EXPECT_FALSE(working->getSpeedupButton()->isEnabled());
    // The id is cleared once used, which is what keeps the next video event from acting again.
    EXPECT_EQ(cache->getAdVideoId(), 0);
    // A later video (another screen's, with no id of its own) halves nothing again.
    videoWatched();
    EXPECT_EQ(MineMgr::getInst()->getWorkingLeftTime(MINE), 3600);
    // The reload shows that the used speed-up is remembered with the job and not just in the
    // button's state.
    working->loadData(MINE);
    EXPECT_FALSE(working->getSpeedupButton()->isEnabled());

    // 3600 seconds are left after the halving, so 61 minutes finish the job.
    minutes(61);
    // The speed-up shortens the wait, not the pay: the reward is still that of 4 half hours, and
    // the video doubles it.
    const ItemAmount single = MineMgr::getInst()->getReward(MINE, 5, 4);
    const int coins = GameDataMgr::getInst(0)->getMaterial(COIN);
    working->onClaimVideo();
    EXPECT_EQ(cache->getAdVideoId(), 2);
    videoWatched();
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), coins + 2 * single.second);
    EXPECT_EQ(map->getPanel()->getShownPage(), MinePanel::PAGE_IDLE);
    // The claim clears the speed-up mark, so it does not carry over into the next job.
    EXPECT_EQ(mine(MINE)->getSpeeduped(), 0);
    videoWatched();
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), coins + 2 * single.second);
}

TEST_F(MineScreensTest, TheUpgradePageComparesLevelsAndPaysWithCoins) {
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    MinePanel* panel = map->getPanel();
    panel->loadData(MINE);
    // The tap on the mine is skipped here, so the panel is shown by hand before its buttons are
    // tapped.
    panel->setVisible(true);
    tap("mine_upgrade");
    ASSERT_EQ(panel->getShownPage(), MinePanel::PAGE_UPGRADE);
    auto* upgrade = static_cast<MineUpgradePanel*>(panel->getPage(MinePanel::PAGE_UPGRADE));
    // The labels are numbered by row: 0 reads the level and 2 the longest working time. Level 2
    // raises the latter from 2.0h to 3.0h, that is from 4 to 6 half hours.
    EXPECT_EQ(upgrade->getCurrentLabel(2)->getString(), "2.0h");  // 4 half hours
    EXPECT_EQ(upgrade->getNextLabel(2)->getString(), "3.0h");
    EXPECT_EQ(upgrade->getCurrentLabel(3)->getString(), "100%");
    const int cost = MineMgr::getInst()->getUpgradeCost(MINE);
    // getNumHas carries the price here, not the coins held, which are still 0.
    EXPECT_EQ(upgrade->getCostItem()->getNumHas(), cost);

    // Short of coins: the page stays as it was.
    tap("mine_level_up");
    EXPECT_EQ(mine(MINE)->getLevel(), 1);
    EXPECT_EQ(upgrade->getCurrentLabel(0)->getString(), "1");
    // Exactly the price is enough.
    setMaterial(COIN, cost);
    frames(300);  // the toast of too few coins goes
    tap("mine_level_up");
    EXPECT_EQ(mine(MINE)->getLevel(), 2);
    EXPECT_EQ(upgrade->getCurrentLabel(0)->getString(), "2");
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(COIN), 0);

    // The top level is set directly. With no level above it, the button goes and the next column
    // repeats the current one.
    mine(MINE)->setLevel(MineMgr::getInst()->getMaxLevel());
    upgrade->loadData(MINE);
    EXPECT_FALSE(upgrade->getUpgradeButton()->isVisible());
    EXPECT_EQ(upgrade->getCurrentLabel(1)->getString(), upgrade->getNextLabel(1)->getString());

    // Close goes back to the idle page, a second close hides the panel.
    tap("mine_close");
    EXPECT_EQ(panel->getShownPage(), MinePanel::PAGE_IDLE);
    tap("mine_close");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MineScreensTest, AMineReachedOutsideABattleIsOpenAtLevelOne) {
    GameDataMgr::getInst(0)->getMissionSaver()->setDifficultStageId(0, 12);
    // Setting the stage alone does not open the mine: its level is still 0 here, and opening the
    // scene raises it to 1.
    ASSERT_EQ(mine(2)->getLevel(), 0);
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(mine(2)->getLevel(), 1);
    EXPECT_EQ(map->getItem(1)->getLevelLabel()->getString(), text(TextDefine::LV) + "1");
    EXPECT_FALSE(map->getItem(1)->getLockLabel()->isVisible());
}

TEST_F(MineScreensTest, TheUnlockRewardComesOnceFromStageEight) {
    // The two cases sit on either side of the boundary: 7 gives nothing, 8 already gives the
    // reward.
    const struct {
        int stage;
        bool reward;
    } cases[] = {{7, false}, {8, true}};
    for (const auto& c : cases) {
        PopupMgr::getInstance()->clear();
        // Each round needs a new entry into the scene, since the reward is given on entering;
        // popups, the viewed mark and the workers are put back for the same reason.
        scenes()->reset();
        mines()->setViewed(false);
        GameDataMgr::getInst(0)->getMissionSaver()->setDifficultStageId(0, c.stage);
        setMaterial(WORKER, 0);
        ASSERT_NE(open(), nullptr) << c.stage;
        EXPECT_EQ(mines()->getViewed(), c.reward) << c.stage;
        // The stock was set to 0, so 20 is exactly the reward.
        EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(WORKER), c.reward ? 20 : 0) << c.stage;
        EXPECT_EQ(PopupMgr::getInstance()->getTopPopup() != nullptr, c.reward) << c.stage;
    }
    auto* tutorials = dynamic_cast<TutorialSaver*>(GameDataMgr::getInst(0)->getSaver(TutorialSaver::NAME));
    EXPECT_FALSE(tutorials->isTutorial(MineScene::TUTORIAL_MINE));
    // The next visit closes the mine tutorial.
    scenes()->reset();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(tutorials->isTutorial(MineScene::TUTORIAL_MINE));
    // Still 20: the viewed mark from the rewarded visit keeps this one from paying again.
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(WORKER), 20);
}

TEST_F(MineScreensTest, ClosingTheUnlockRewardContinuesTheMineTutorialOnTheMap) {
    // With the mark off at stage 8, opening the scene brings up the reward popup.
    mines()->setViewed(false);
    MineMap* map = open();
    ASSERT_NE(map, nullptr);
    auto* reward = dynamic_cast<RewardPopup*>(PopupMgr::getInstance()->getTopPopup());
    ASSERT_NE(reward, nullptr);
    // The group's earlier focus stays first.
    scenes()->showTutorial(MineScene::TUTORIAL_MINE, {map->getTopBar()}, 1000.0f);
    auto* dialog = dynamic_cast<TutorialDialog*>(scenes()->getTutorialNode());
    ASSERT_NE(dialog, nullptr);
    frames(60);  // the popup takes taps once it has come in
    reward->onClose();
    frames(60);
    ASSERT_EQ(scenes()->getTutorialNode(), dialog);
    const TutorialDialog::FocusNodes focus = dialog->getFocusNodes();
    for (engine::Node* node : focus) node->release();  // the list came with a reference on each
    // One earlier focus and six new ones: the mine, the work button and the start button, once for
    // the first mine and once for the second.
    ASSERT_EQ(focus.size(), 7u);
    EXPECT_EQ(focus[0], map->getTopBar());
    EXPECT_EQ(focus[1], map->getItem(0));
    EXPECT_EQ(focus[2], map->getWorkNode());
    EXPECT_EQ(focus[3], map->getStartNode());
    EXPECT_EQ(focus[4], map->getItem(1));
    EXPECT_EQ(focus[5], map->getWorkNode());
    EXPECT_EQ(focus[6], map->getStartNode());
    // The pages were made for the focus, hidden and unloaded.
    EXPECT_EQ(map->getPanel()->getMineId(), -1);
    // -1 stands for no page shown, as it does for no mine loaded above.
    EXPECT_EQ(map->getPanel()->getShownPage(), -1);

    // Another group's dialog is let go.
    auto* scene = dynamic_cast<MineScene*>(director()->getRunningScene());
    // The mine group's dialog is taken away first, so the one shown next for group 9 is the only
    // dialog in play.
    scenes()->releaseTutorial();
    dialog->removeFromParent();
    scenes()->showTutorial(9, {}, 1000.0f);
    engine::Node* other = scenes()->getTutorialNode();
    // Makes sure a dialog is registered, so the null after checkTutorial is that call's doing.
    ASSERT_NE(other, nullptr);
    scene->checkTutorial();
    EXPECT_EQ(scenes()->getTutorialNode(), nullptr);
    other->removeFromParent();  // with its pending step
}

}  // namespace
}  // namespace progression_test

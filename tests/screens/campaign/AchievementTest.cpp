/*
 * Tests the achievement page and its rows against the package's achievement table. The fixture
 * opens the real page for the tests of the table and the tab bar, while the row tests hang a
 * separate row in the same scene. Those write a kind's level and experience into the saver, load
 * the row and compare what it shows with what the manager answers. Because a row takes its state
 * in when it loads, the state has to be written first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/ResourceClass.h"
#include "base/TabCtrl.h"
#include "document/AchievementItemSaver.h"
#include "document/AchievementSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "managers/AchievementMgr.h"
#include "managers/ManagerDocs.h"
#include "scenes/AchievementScene.h"
#include "scenes/SceneFactory.h"
#include "screens/campaign/AchievementItem.h"
#include "screens/campaign/AchievementPanel.h"
#include "tests/screens/campaign/CampaignTestKit.h"
#include "ui/PopupMgr.h"
#include "ui/RewardPopup.h"

namespace campaign_test {
namespace {

class AchievementTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Set before the page is opened, since the scene manager asks the builder at that moment.
        // Ids other than the achievement page get a plain scene.
        builder = [](int id) -> engine::Scene* {
            if (id == SceneManager::ACHIEVEMENT) return createGameScene(id);
            return engine::createAutoreleased<scenes_test::IdScene>(id);
        };
        go(SceneManager::ACHIEVEMENT);
    }
    // Null when another scene runs or its screen is of another type.
    AchievementPanel* panel() const {
        auto* scene = dynamic_cast<AchievementScene*>(director()->getRunningScene());
        return scene != nullptr ? dynamic_cast<AchievementPanel*>(scene->getScreen()) : nullptr;
    }
    // Called again for every write; the tests count on repeated calls for a kind reaching the same
    // stored state.
    static AchievementItemSaver* state(int kind) { return saverOf<AchievementSaver>()->createItem(kind); }
    AchievementItem* row() {
        auto* item = engine::createAutoreleased<AchievementItem>();
        if (item != nullptr) scenes()->getCurrentScene()->getUILayer()->addChild(item);
        return item;
    }
    // Compares texture pointers, so the sprite must use the very texture the cache holds under
    // this path.
    static bool showsTexture(engine::Sprite* sprite, const std::string& path) {
        return sprite->getTexture() == engine::TextureCache::getInstance().getTextureForKey(path);
    }
};

TEST_F(AchievementTest, ThePageHasOneRowPerKindInTableOrder) {
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getRows(), AchievementMgr::getInstance()->getItems());
    EXPECT_EQ(panel()->numberOfCellsInTableView(panel()->getTable()),
              static_cast<int>(AchievementMgr::getInstance()->getItems().size()));
    EXPECT_FALSE(panel()->getTabBar()->isVisible());
}

TEST_F(AchievementTest, ARowShowsProgressTheClaimButtonOrTheClearMark) {
    AchievementItem* item = row();
    ASSERT_NE(item, nullptr);
    const int target = AchievementMgr::getInstance()->getExp(2);
    // Guards the case below: with a target of 1, target - 1 would be zero progress.
    ASSERT_GT(target, 1);
    struct Case {
        const char* what;
        int level, value;
        bool bar, claim, clear;
    };
    // In each state exactly one of the three parts is visible. A reached target swaps the bar for
    // the claim button, and at level 15 the mark replaces both, however high the experience is.
    for (const Case& c : {Case{"below the target", 0, target - 1, true, false, false},
                          Case{"the target reached", 0, target, false, true, false},
                          Case{"every level done", 15, 99999, false, false, true}}) {
        SCOPED_TRACE(c.what);
        state(2)->setLevel(c.level);
        state(2)->setExp(c.value);
        item->loadData(2);
        EXPECT_EQ(item->getProgressBackground()->isVisible(), c.bar);
        EXPECT_EQ(item->getClaimButton()->isVisible(), c.claim);
        EXPECT_EQ(item->getClearMark()->isVisible(), c.clear);
    }
    // The last level: the fifth badge shape in gold.
    EXPECT_TRUE(showsTexture(item->getLevelBadge(), ResourceClass::getAchievementLevel(4)));
    // The row still shows the loop's last case, level 15.
    EXPECT_EQ(item->getLevelBadge()->getColor(), engine::Color3B(214, 171, 82));
    state(2)->setLevel(0);
    state(2)->setExp(target - 1);
    item->loadData(2);
    EXPECT_EQ(item->getProgressLabel()->getString(), std::to_string(target - 1) + " / " + std::to_string(target));
    // For a target of 10 this would be 9 * 100 / 10 = 90 percent.
    EXPECT_FLOAT_EQ(item->getProgressBar()->getPercentage(), (target - 1) * 100.0f / target);
}

TEST_F(AchievementTest, ATargetOfZeroOrLessShowsAnEmptyBar) {
    struct Case {
        int value, target;
        float percent;
    };
    // A target of 0 or -1 gives 0 instead of a division, and a value beyond the target is not cut
    // off at 100: 30 of 10 gives 300.
    for (const Case& c : {Case{5, 0, 0}, Case{5, -1, 0}, Case{0, 10, 0}, Case{5, 10, 50}, Case{30, 10, 300}}) {
        SCOPED_TRACE(c.target);
        EXPECT_FLOAT_EQ(AchievementItem::progressPercent(c.value, c.target), c.percent);
    }
    // A kind the table does not know: no target, an empty bar, nothing to claim.
    AchievementItem* item = row();
    item->loadData(999);
    EXPECT_FLOAT_EQ(item->getProgressBar()->getPercentage(), 0);
    EXPECT_FALSE(item->getClaimButton()->isVisible());
}

TEST_F(AchievementTest, ClaimingHandsOutTheLevelsRewardsAndMovesToTheNextLevel) {
    AchievementMgr* achievements = AchievementMgr::getInstance();
    state(1)->setLevel(4);
    // The level is written before the target is asked for, because the manager is given just the
    // kind and the claim below has to succeed at level 4.
    state(1)->setExp(achievements->getExp(1));
    AchievementItem* item = row();
    item->loadData(1);
    // Asked before the claim; afterwards the same call answers for level 5, which the later
    // comparison relies on.
    const ItemAmounts before = achievements->getRewardItems(1);
    EXPECT_EQ(item->getRewardItems().size(), before.size());
    EXPECT_EQ(item->getLevelBadge()->getColor(), engine::Color3B(188, 137, 99));
    item->onClaim();
    EXPECT_EQ(state(1)->getLevel(), 5);
    // A reference to the live queue, so the size checks further down see any popup that a second
    // claim would add.
    const auto& queue = PopupMgr::getInstance()->getQueue();
    ASSERT_FALSE(queue.empty());
    EXPECT_NE(dynamic_cast<RewardPopup*>(queue.back().get()), nullptr);
    // The next level's target, rewards and a white badge of the first shape.
    EXPECT_EQ(item->getShownLevel(), 5);
    EXPECT_EQ(item->getRewardItems().size(), achievements->getRewardItems(1).size());
    EXPECT_EQ(item->getLevelBadge()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(showsTexture(item->getLevelBadge(), ResourceClass::getAchievementLevel(0)));
    // A claim at the last level changes nothing and shows nothing.
    state(1)->setLevel(15);
    item->loadData(1);
    // The first claim's popup may still be queued, so the size is compared with this count and not
    // with zero.
    const size_t popups = queue.size();
    item->onClaim();
    EXPECT_EQ(state(1)->getLevel(), 15);
    EXPECT_EQ(queue.size(), popups);
}

TEST_F(AchievementTest, TheHiddenTabBarLetsTouchesThrough) {
    ASSERT_NE(panel(), nullptr);
    frames(2);
    TabCtrl* tabs = panel()->getTabBar();
    int reached = 0;
    auto below = engine::EventListenerTouchOneByOne::create();
    // Stands in for whatever lies under the tab bar and counts the touches that get through to it.
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++reached;
        return true;
    };
    engine::EventDispatcher::getInstance().addFixedListener(below, 1000);
    for (int tab : {0, 2, 4}) {
        SCOPED_TRACE(tab);
        tap(centreOf(tabs->getTab(tab)));
        // Tabs 2 and 4 are the telling cases, as tab 0 is already selected.
        EXPECT_EQ(tabs->getSelectedIndex(), 0);
    }
    EXPECT_EQ(reached, 3);
    // The callback refers to locals of this test, so the listener must be gone before they are.
    engine::EventDispatcher::getInstance().removeListener(below.get());
}

}  // namespace
}  // namespace campaign_test

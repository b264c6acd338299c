/*
 * Opens the real ranking scene through the scene manager and checks which tab, ranking and reward
 * badge come up for a season, and how the page lies in its area. openInSeason sets the season,
 * initialises the service and enters the scene, in that order; page() then reads the result from
 * the running scene. Remembered tab indices live in UIDataCache and have to be stored before the
 * scene opens.
 */
#include <gtest/gtest.h>

#include "base/TabCtrl.h"
#include "net/RankService.h"
#include "scenes/RankScene.h"
#include "scenes/SceneFactory.h"
#include "screens/campaign/RankPage.h"
#include "screens/campaign/RankPanel.h"
#include "screens/campaign/RankRewardButton.h"
#include "tests/screens/campaign/CampaignTestKit.h"
#include "ui/CommonTopBar.h"

namespace campaign_test {
namespace {

class RankSceneTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Only the RANK id builds the real scene; any other id gets an IdScene made from that id.
        builder = [](int id) -> engine::Scene* {
            if (id == SceneManager::RANK) return createGameScene(id);
            return engine::createAutoreleased<scenes_test::IdScene>(id);
        };
    }
    void TearDown() override {
        // The service is a singleton, so its season would otherwise carry over into the next test.
        RankService::getInstance()->clear();
        CampaignTest::TearDown();
    }
    void openInSeason(int season) {
        missions()->setRankSeasonId(season);
        RankService::getInstance()->init();
        go(SceneManager::RANK);
    }
    RankPage* page() const {
        // Both casts give null for another type, so tests assert page() before they use it.
        auto* scene = dynamic_cast<RankScene*>(director()->getRunningScene());
        return scene != nullptr ? dynamic_cast<RankPage*>(scene->getScreen()) : nullptr;
    }
};

TEST_F(RankSceneTest, TheRememberedTabOpensTheCombatRankingsAtOnce) {
    // Main tab 1 picks category 1 and combat tab 1 its second ranking, hence type 102 below.
    UIDataCache::getInstance()->setRankTabIdx(1);
    UIDataCache::getInstance()->setRankCombatTabIdx(1);
    openInSeason(1);
    ASSERT_NE(page(), nullptr);
    auto* scene = dynamic_cast<RankScene*>(director()->getRunningScene());
    EXPECT_EQ(scene->getTabBar()->getSelectedIndex(), 1);
    EXPECT_EQ(page()->getParent(), scene->getPageArea());
    EXPECT_EQ(page()->getRankPanel()->getCategory(), 1);
    EXPECT_EQ(page()->getRankPanel()->getCurrentType(), 102);
    // Boss rush is active in season 1: the badge shows its ranking.
    EXPECT_TRUE(page()->getRewardButton()->isVisible());
    EXPECT_EQ(page()->getRewardButton()->getRankingType(), 102);
    // Back to the main rankings by a tap on its tab.
    ASSERT_TRUE(tapNode("tab_main"));
    EXPECT_EQ(page()->getRankPanel()->getCategory(), 0);
    EXPECT_EQ(UIDataCache::getInstance()->getRankTabIdx(), 0);
    ASSERT_TRUE(tapNode("tab_military"));
    EXPECT_EQ(page()->getCurrentRankType(), 2);
    EXPECT_EQ(page()->getRewardButton()->getRankingType(), 2);
}

TEST_F(RankSceneTest, ARankingThatIsNotActiveInTheSeasonHidesTheBadge) {
    openInSeason(0);  // no season known: nothing is active
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(page()->getRewardButton()->isVisible());
}

// The ranking page fills the page area, which reaches up under the top bar.
TEST_F(RankSceneTest, TheRankingPageFillsThePageArea) {
    openInSeason(1);
    ASSERT_NE(page(), nullptr);
    auto* scene = dynamic_cast<RankScene*>(director()->getRunningScene());
    engine::Node* area = scene->getPageArea();
    // Both corners go through world space, so boxes of nodes under different parents can be
    // compared.
    const auto worldBox = [](engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const engine::Rect areaBox = worldBox(area);
    const engine::Rect panelBox = worldBox(page()->getRankPanel());
    EXPECT_FLOAT_EQ(panelBox.getMinY(), areaBox.getMinY());
    EXPECT_FLOAT_EQ(panelBox.getMaxY(), areaBox.getMaxY());
    // The overlap is measured upward from the bar's lower edge.
    EXPECT_FLOAT_EQ(areaBox.getMaxY(), worldBox(scene->getTopBar()).getMinY() + RankScene::UNDER_BAR);
}

}  // namespace
}  // namespace campaign_test

/*
 * Loads reward ids into a hosted panel and compares what it builds with the reward items the
 * configuration gives for the same id. One test covers the number of cells and the panel's width,
 * the other the doubling of counts after a viewed video. The rewards are looked up by item count,
 * so the tests name no reward id of their own. Which mission the panel treats as selected comes
 * from the sequence id in UIDataCache, so that id is set before loadData.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/LabelEx.h"
#include "managers/GameDays.h"
#include "managers/MaterialMgr.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/StageDropPanel.h"
#include "tests/screens/campaign/CampaignMapTestKit.h"

namespace campaign_test {
namespace {

class StageDropPanelTest : public CampaignMapTest {
protected:
    // The first reward of the configuration with that many items; -1 when none has.
    static int rewardWith(std::size_t items) {
        // Ids are tried upwards from 1, so the lowest match wins and a repeated call gives the
        // same reward.
        for (int id = 1; id < 100000; ++id)
            if (MaterialMgr::getRewardItems(id).size() == items) return id;
        return -1;
    }
};

TEST_F(StageDropPanelTest, ThePanelIsNeverNarrowerThanThreeCells) {
    auto* panel = host(engine::createAutoreleased<StageDropPanel>());
    for (std::size_t items : {1u, 2u, 3u, 4u}) {
        const int reward = rewardWith(items);
        // A size the configuration has no reward for is passed over and does not fail the test.
        if (reward < 0) continue;
        SCOPED_TRACE(items);
        panel->loadData(reward);
        ASSERT_EQ(panel->getCells().size(), items);
        const float cell = panel->getCells().front()->getBoundingBox().size.width;
        // One, two or three items give three columns and four give four, so four items expect
        // (cell + 5) * 4 + 5.
        const float columns = static_cast<float>(std::max<std::size_t>(3, items));
        EXPECT_FLOAT_EQ(panel->getContentSize().width, (cell + 5) * columns + 5);
    }
    const float width = panel->getContentSize().width;
    panel->loadData(0);  // no items: no cells, the width stays
    EXPECT_TRUE(panel->getCells().empty());
    EXPECT_FLOAT_EQ(panel->getContentSize().width, width);
}

TEST_F(StageDropPanelTest, AWatchedVideoDoublesABranchMissionsCountsButNeverTheMainMissions) {
    const int reward = rewardWith(2);
    ASSERT_GT(reward, 0);
    const ItemAmounts items = MaterialMgr::getRewardItems(reward);
    // The first mission added gets sequence id 1; id 0 is the main mission, used below as the case
    // that must not double.
    missions()->addMission(101, GameDays::deviceNow() + 600, 60);
    missions()->getMissionItem(1)->setViewedVideoAd(true);
    auto* panel = host(engine::createAutoreleased<StageDropPanel>());
    struct Case {
        int seq;
        bool doubled;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.seq);
        UIDataCache::getInstance()->setMissionSeqId(c.seq);
        panel->loadData(reward);
        ASSERT_EQ(panel->getCells().size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(panel->getCells()[i]->getNumHas(), items[i].second * (c.doubled ? 2 : 1));
        const std::string title = panel->getTitleLabel()->getString();
        // The size check comes first because size() - 2 would wrap around on a title shorter than
        // two characters and compare would throw.
        EXPECT_EQ(title.size() >= 2 && title.compare(title.size() - 2, 2, "x2") == 0, c.doubled) << title;
    }
}

}  // namespace
}  // namespace campaign_test

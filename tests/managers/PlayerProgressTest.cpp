// Honour ranks, VIP levels, achievements and the ranking seasons' rewards.

#include <gtest/gtest.h>

#include "base/util/EventDef.h"
#include "config/AchievementConfig.h"
#include "config/PlayerRankConfig.h"
#include "config/RewardCupConfig.h"
#include "config/RewardCustomConfig.h"
#include "config/SeasonCupInfoConfig.h"
#include "config/SeasonInfoConfig.h"
#include "config/VipRankConfig.h"
#include "document/AchievementItemSaver.h"
#include "document/AchievementSaver.h"
#include "document/PlayerSaver.h"
#include "managers/AchievementMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/PlayerMgr.h"
#include "managers/RankMgr.h"
#include "managers/ResultCode.h"
#include "tests/support/ManagerTestKit.h"

namespace {

class PlayerProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 3 fills every column, level 4 only the experience and reward, and level 5 has a
        // full value of 0, which marks the last rank. Level 9, used below, has no row.
        config.load<PlayerRankConfig>(R"([{"level":3,"exp":100,"reward":33,"wall_hp":3000,"honor_rank":2,"star":1,
            "max_star":3},{"level":4,"exp":200,"reward":44},{"level":5,"exp":0}])");
        // Rewards 33 and 44 belong to the honour ranks, 91 to 93 to the achievements of the
        // derived fixture.
        config.load<RewardCustomConfig>(R"([{"reward_id":33,"item1":101,"num1":500},{"reward_id":44,"item1":100,
            "num1":5},{"reward_id":91,"item1":1301,"num1":1},{"reward_id":92,"item1":1301,"num1":2},
            {"reward_id":93,"item1":1301,"num1":3}])");
        // The experience is a running total for each level, not the amount needed on top of the
        // level before.
        config.load<VipRankConfig>(R"([{"level":0,"exp":0},{"level":1,"exp":100},{"level":2,"exp":300},
            {"level":3,"exp":1000}])");
        // Fetched here because the saver belongs to the test's document, which exists once the
        // fixture's members are constructed.
        player = saverOf<PlayerSaver>();
    }

    test_support::ConfigFixture config;
    test_support::DocumentFixture doc;
    test_support::RecordingHooks hooks;
    PlayerMgr* players = PlayerMgr::getInstance();
    PlayerSaver* player = nullptr;
};

TEST_F(PlayerProgressTest, RankTableAnswersAndItsDefaults) {
    EXPECT_EQ(players->getWallHp(3), 3000);
    // Each question asked for rank 9 shows the default for a rank without a row: wall 1000, metal
    // 1, no star, at most one star.
    EXPECT_EQ(players->getWallHp(9), 1000);
    // The metal is the row's "honor_rank", 2 here, not the level.
    EXPECT_EQ(players->getMetal(3), 2);
    EXPECT_EQ(players->getMetal(9), 1);
    EXPECT_EQ(players->getStar(3), 1);
    EXPECT_EQ(players->getStar(9), 0);
    EXPECT_EQ(players->getMaxStar(3), 3);
    EXPECT_EQ(players->getMaxStar(9), 1);
    EXPECT_EQ(players->getFullExp(4), 200);
    EXPECT_EQ(players->getHonorPercent(3, 45), 45);
    // 199 of 200 is 99.5 percent and is cut to 99, so the bar never shows a full rank that hasn't
    // been reached.
    EXPECT_EQ(players->getHonorPercent(4, 199), 99);
    // Rank 5 has a full value of 0: the answer is 0 rather than a division by zero.
    EXPECT_EQ(players->getHonorPercent(5, 50), 0);
    EXPECT_EQ(players->getHonorPercent(9, 50), 0);
}

// Filling a rank takes its full value off the experience and grants its reward once. From rank 3
// with 90, adding 30 makes 120, and 120 - 100 leaves 20 at rank 4. With 500 added, 400 are left,
// enough for rank 4 as well, but the rank rises only by one.
TEST_F(PlayerProgressTest, HonourRisesAtMostOneRankPerCall) {
    const struct {
        const char* name;
        int rank;
        int exp;
        int amount;
        int expectedRank;
        int expectedExp;
        int coinsGained;
        bool shown;
    } cases[] = {
        {"fills rank 3", 3, 90, 30, 4, 20, 500, true},
        {"exactly fills", 3, 0, 100, 4, 0, 500, true},
        {"just short", 3, 0, 99, 3, 99, 0, true},
        {"enough for two ranks", 3, 0, 500, 4, 400, 500, true},
        {"a negative amount", 3, 50, -20, 3, 30, 0, false},
        {"the last rank never fills", 5, 0, 99999, 5, 99999, 0, true},
        {"a rank without a row", 9, 10, 50, 9, 10, 0, false},
    };
    // The manager is a singleton and the document is shared by all cases, so each pass first sets
    // rank, experience, coins, the shown flag, the reward id and the recorded calls to a known
    // state.
    for (const auto& c : cases) {
        player->setHonorLevel(c.rank);
        player->setHonorExp(c.exp);
        doc.setMaterial(101, 0);
        // Clears the flag that the last case may have raised; without it the cases that expect no
        // display would see the old one.
        players->setShowedHonor();
        players->setHonorRewardId(-1);
        hooks.calls.clear();
        players->addHonorExp(c.amount);
        EXPECT_EQ(player->getHonorLevel(), c.expectedRank) << c.name;
        EXPECT_EQ(player->getHonorExp(), c.expectedExp) << c.name;
        EXPECT_EQ(doc.data()->getMaterial(101), c.coinsGained) << c.name;
        EXPECT_EQ(players->isShowHonor(), c.shown) << c.name;
        // The reward id is that of the rank just filled, 33 for rank 3, and stays at -1 when no
        // rank was filled.
        EXPECT_EQ(players->getHonorRewardId(), c.coinsGained > 0 ? 33 : -1) << c.name;
        EXPECT_EQ(hooks.callsStartingWith("reddot shop").size(), c.coinsGained > 0 ? 1u : 0u) << c.name;
    }
    // The exp left over is counted at the next call.
    player->setHonorLevel(4);
    player->setHonorExp(400);
    // 400 + 1 passes the 200 of rank 4, so even one point triggers the rise that was held back,
    // and 201 remain.
    players->addHonorExp(1);
    EXPECT_EQ(player->getHonorLevel(), 5);
    EXPECT_EQ(player->getHonorExp(), 201);
}

TEST_F(PlayerProgressTest, VipRisesOverSeveralRowsAtOnce) {
    // The level is the highest one whose total is reached: 350 passes 100 and 300 but not 1000, so
    // it is 2. A total far past the table stays at the last level, 3.
    const struct {
        int level;
        int total;
        int amount;
        int expectedLevel;
    } cases[] = {{0, 0, 350, 2}, {0, 0, 950, 2}, {0, 0, 1000, 3}, {1, 100, 5000, 3}, {3, 1000, 10, 3}, {0, 0, 99, 0}};
    for (const auto& c : cases) {
        player->setVipLevel(c.level);
        player->setVipExp(c.total);
        players->addVipExp(c.amount);
        EXPECT_EQ(player->getVipLevel(), c.expectedLevel) << c.total + c.amount;
        // Rising takes nothing off the VIP experience, unlike the honour ranks; it keeps counting
        // up.
        EXPECT_EQ(player->getVipExp(), c.total + c.amount);
    }
    // A gap in the levels stops the rise.
    config.load<VipRankConfig>(R"([{"level":0},{"level":1,"exp":100},{"level":3,"exp":200}])");
    player->setVipLevel(0);
    player->setVipExp(0);
    players->addVipExp(5000);
    EXPECT_EQ(player->getVipLevel(), 1);
}

class AchievementTest : public PlayerProgressTest {
protected:
    void SetUp() override {
        // The base SetUp must be called by name, since this one replaces it. It loads the reward
        // rows 91 to 93 used here and sets the player pointer.
        PlayerProgressTest::SetUp();
        // A level from 0 to 14 selects a tier of five and a place in it: level 7 is the third
        // target of "exp2", 80. Each tier has its own reward. Kind 3 has only two targets and no
        // reward.
        config.load<AchievementConfig>(R"([{"id":2,"exp1":"10|20|30|40|50","exp2":"60|70|80|90|100",
            "exp3":"110|120|130|140|150","reward1":91,"reward2":92,"reward3":93},{"id":3,"exp1":"5|6"}])");
    }
    // Called again for the same kind, this returns the item already held, so values set through
    // one call are read back through the next.
    AchievementItemSaver* item(int kind) { return saverOf<AchievementSaver>()->createItem(kind); }
    AchievementMgr* achievements = AchievementMgr::getInstance();
};

TEST_F(AchievementTest, TargetsAndRewardsFollowTheLevel) {
    EXPECT_EQ(achievements->getItems(), (std::vector<int>{2, 3}));
    // The reward counts 1, 2 and 3 tell the three tiers apart, and the pairs 4 and 5, 9 and 10
    // check the step between them. At 15 everything is claimed: the last target stays on display,
    // but there is no reward.
    const struct {
        int level;
        int target;
        int rewardCount;
    } cases[] = {{0, 10, 1}, {4, 50, 1}, {5, 60, 2}, {9, 100, 2}, {10, 110, 3}, {14, 150, 3}, {15, 150, 0}};
    for (const auto& c : cases) {
        item(2)->setLevel(c.level);
        EXPECT_EQ(achievements->getExp(2), c.target) << c.level;
        const ItemAmounts reward = achievements->getRewardItems(2);
        EXPECT_EQ(reward.empty() ? 0 : reward[0].second, c.rewardCount) << c.level;
    }
    EXPECT_EQ(achievements->getExp(7), -1);
    EXPECT_TRUE(achievements->getRewardItems(7).empty());
}

TEST_F(AchievementTest, ClaimIsRefusedUntilTheTierIsComplete) {
    item(2)->setLevel(4);
    // One short of the fifth target, 50.
    item(2)->setExp(49);
    const std::string before = doc.text();
    ItemAmounts granted{{1, 1}};
    EXPECT_FALSE(achievements->isComplete(2));
    EXPECT_EQ(achievements->claimReward(2, &granted), ResultCode::NOT_ACTIVE);
    EXPECT_EQ(doc.text(), before);
    // A refused claim must leave the caller's list alone, so it starts with an entry that no
    // reward would produce.
    EXPECT_EQ(granted, (ItemAmounts{{1, 1}}));

    achievements->addExp(2, 1);
    // Reaching the target exactly is enough.
    EXPECT_TRUE(achievements->isComplete(2));
    test_support::EventRecorder events({EventDef::UI_updateMaterial});
    EXPECT_EQ(achievements->claimReward(2, &granted), ResultCode::OK);
    EXPECT_EQ(granted, (ItemAmounts{{1301, 1}}));
    EXPECT_EQ(item(2)->getLevel(), 5);
    EXPECT_EQ(item(2)->getExp(), 50);  // the running value stays
    EXPECT_EQ(doc.data()->getMaterial(1301), 1);
    // The claim saves the document itself, so a restart can't bring the same reward back.
    EXPECT_EQ(doc.savedText(), doc.text());
    EXPECT_FALSE(events.events.empty());
    EXPECT_FALSE(achievements->isComplete(2));  // the next target is 60

    // The last tier leaves the achievement at 15, where nothing more is claimed.
    item(2)->setLevel(14);
    // 1000 is far past the last target of 150, which shows that the level, not the value, ends the
    // claims.
    item(2)->setExp(1000);
    EXPECT_EQ(achievements->claimReward(2, &granted), ResultCode::OK);
    EXPECT_EQ(granted, (ItemAmounts{{1301, 3}}));
    EXPECT_EQ(item(2)->getLevel(), 15);
    EXPECT_FALSE(achievements->isComplete(2));
    // The output list is optional: a caller that doesn't need the granted items leaves it out.
    EXPECT_EQ(achievements->claimReward(2), ResultCode::NOT_ACTIVE);
}

TEST_F(AchievementTest, KindsWithoutARowOrTargetNeverComplete) {
    // The saver accepts a kind that the table doesn't know; the manager must then treat the
    // missing target of -1 as out of reach, not as already passed.
    item(7)->setExp(999999);
    EXPECT_FALSE(achievements->isComplete(7));
    EXPECT_EQ(achievements->claimReward(7), ResultCode::NOT_ACTIVE);
    // Kind 3 lists only two targets: level 2 has none and is never complete.
    item(3)->setLevel(2);
    item(3)->setExp(999999);
    EXPECT_EQ(achievements->getExp(3), -1);
    EXPECT_FALSE(achievements->isComplete(3));
    EXPECT_EQ(item(3)->getLevel(), 2);
}

TEST_F(AchievementTest, KindOneStoresEveryOtherKindAdds) {
    // For kind 1 the second call replaces 20 with 12, even though it is lower, while for kind 2
    // the two add up to 32. Each of the four calls refreshes the red dot.
    achievements->addExp(1, 20);
    achievements->addExp(1, 12);
    achievements->addExp(2, 20);
    achievements->addExp(2, 12);
    EXPECT_EQ(item(1)->getExp(), 12);
    EXPECT_EQ(item(2)->getExp(), 32);
    EXPECT_EQ(hooks.callsStartingWith("reddot achievement").size(), 4u);
    // Coins spent anywhere reach kind 3 through the document.
    doc.setMaterial(101, 100);
    // The change is negative, and the kind counts the amount spent as a positive 30.
    doc.data()->updateMaterial(101, -30, 0);
    EXPECT_EQ(item(3)->getExp(), 30);
}

TEST(RankMgrTest, SeasonsCupsBadgesAndRewardTiers) {
    test_support::ConfigFixture config;
    // Season 1 lists rank type 4 twice, with cups 2 and 5, and cup 7 has no image row, so both a
    // repeated and an incomplete entry are covered.
    config.load<SeasonInfoConfig>(R"([{"season_id":1,"rank_type":4,"cup_type":2},{"season_id":1,"rank_type":6,
        "cup_type":7},{"season_id":1,"rank_type":4,"cup_type":5},{"season_id":2,"rank_type":1,"cup_type":-1}])");
    config.load<SeasonCupInfoConfig>(R"([{"cup_type":5,"image":55}])");
    config.load<RewardCupConfig>(R"([{"type":5,"rank":10,"item1":1,"num1":10},{"type":5,"rank":1,"item1":1,"num1":1},
        {"type":5,"rank":3,"item1":1,"num1":3,"item2":2,"num2":2,"item3":9,"num3":0,"item4":4,"num4":4}])");
    RankMgr* ranks = RankMgr::getInst();
    // The list keeps the order of the table and the repeated 4.
    EXPECT_EQ(ranks->getActiveRanks(1), (std::vector<int>{4, 6, 4}));
    EXPECT_TRUE(ranks->getActiveRanks(3).empty());
    EXPECT_TRUE(ranks->isRankActive(1, 6));
    // A cup of -1 doesn't make a ranking inactive; having a row in the season does.
    EXPECT_TRUE(ranks->isRankActive(2, 1));
    EXPECT_FALSE(ranks->isRankActive(1, 1));
    // Of the two rows for rank type 4, the later one decides the cup.
    EXPECT_EQ(ranks->getRankCup(1, 4), 5);
    EXPECT_EQ(ranks->getRankCup(3, 4), -1);
    EXPECT_EQ(ranks->getRankImageId(1, 4), 55);
    EXPECT_EQ(ranks->getRankImageId(1, 6), -1);
    EXPECT_EQ(ranks->getRankImageId(3, 4), -1);

    const std::vector<SeasonRewardData> tiers = ranks->getSeasonReward(1, 4);
    // The tiers are listed as 10, 1, 3 and must come back sorted by rank, as the search by
    // position relies on increasing limits. The item with an amount of 0 is dropped.
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0].rank, 1);
    EXPECT_EQ(tiers[1].rank, 3);
    EXPECT_EQ(tiers[1].items, (ItemAmounts{{1, 3}, {2, 2}, {4, 4}}));
    EXPECT_EQ(tiers[2].rank, 10);
    EXPECT_TRUE(ranks->getSeasonReward(3, 4).empty());

    // A tier's rank is the last position it covers: 2 falls into the tier up to 3, and 4 into the
    // one up to 10. The first item's amount equals the tier's rank, so the count names the tier.
    // Positions past 10 or below 1 get nothing.
    const struct {
        int position;
        int count;
    } positions[] = {{1, 1}, {2, 3}, {3, 3}, {4, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
    for (const auto& p : positions) {
        const ItemAmounts reward = ranks->getSeasonReward(1, 4, p.position);
        EXPECT_EQ(reward.empty() ? 0 : reward[0].second, p.count) << p.position;
    }
    EXPECT_TRUE(ranks->getSeasonReward(3, 4, 1).empty());
}

}  // namespace

// The helpers that the tables define: lists, level windows, star rows, nearest lower stage, reward
// pairs, sign-in entries, power formulas and the rates that divide.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/ConfigLists.h"
#include "config/ConfigMath.h"
#include "config/ConfigTables.h"
#include "config/ConfigsManager.h"

namespace {

using Pairs = std::vector<ConfigItemPair>;
// Both ends of the int range serve as inputs where plain int arithmetic would overflow, so a
// result at either end shows that a helper stopped at the limit instead of wrapping.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The tables are process-wide singletons, so rows loaded by one test would still be there in the
// next. Emptying them on both sides of a test keeps the tests independent of their order and
// leaves nothing behind for other suites in the same process.
class ConfigHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // init comes before clear, because clear walks the manager's table list.
        ConfigsManager::getInstance()->init();
        clear();
    }
    void TearDown() override { clear(); }
    static void clear() {
        // Initialising a table with an empty array leaves it without rows but keeps the table
        // object, so pointers from getConfig() stay usable after a clear. Rows fetched earlier
        // should not be used past this point.
        for (const auto& [name, table] : ConfigsManager::getInstance()->getTables())
            table->init(engine::JsonNode::array());
    }
    // ASSERT_TRUE returns from the enclosing function, which therefore has to be void. It ends
    // only this helper and not the calling test, and it prints the document that was refused.
    static void load(const char* document) {
        ASSERT_TRUE(ConfigsManager::getInstance()->loadDocument(document)) << document;
    }
};

}  // namespace

// A stat list reads as base, growth per level and growth per star: base + growth * (level - 1) +
// star growth * star. "30|3|10" at level 5 and star 2 gives 30 + 12 + 20 = 62.
TEST(ConfigLists, StatAndLevelListsEvaluateWithSaturation) {
    // Missing or unreadable parts count as 0: "30|3" ignores star 9, and "x|3" at level 2 gives 0
    // + 3. Levels below 1 count as level 1, so levels 0 and -4 both return the base 30. The last
    // two cases push the sum past both ends of int and expect it to stop there.
    const struct {
        const char* list;
        int level, star, stat;
    } cases[] = {
        {"30|3|10", 1, 0, 30},
        {"30|3|10", 5, 2, 62},
        {"30|3", 5, 9, 42},
        {"", 7, 3, 0},
        {"40|8|5", 4, 1, 69},
        {"30|3|10", 0, 0, 30},
        {"30|3|10", -4, 0, 30},
        {"x|3", 2, 0, 3},
        {"2147483647|2147483647|2147483647", kMax, kMax, kMax},
        {"-2147483648|-2147483648|2147483647", kMax, kMin, kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " L" + std::to_string(c.level) + " S" + std::to_string(c.star));
        EXPECT_EQ(evaluateStatList(c.list, c.level, c.star), c.stat);
    }
    // The level form uses just the first two parts: 5 + 2 * (3 - 1) = 9, and the 99 has no effect.
    EXPECT_EQ(evaluateLevelList("5|2|99", 3), 9);
    EXPECT_EQ(evaluateLevelList("", 3), 0);
    // An empty list still splits into one element, a zero, so callers that walk the result see one
    // entry and not none.
    EXPECT_EQ(splitConfigList(""), std::vector<int>{0});
    EXPECT_EQ(splitConfigList("3|5|3"), (std::vector<int>{3, 5, 3}));
}

// An interval is the inverse of a rate, so a rate of 0 or less has none and gives nullopt. That is
// different from an interval of 0, which a very high rate reaches by truncation: 1000000 / 3000000
// ms is 0, while 1000000 / 500 is 2000.
TEST(ConfigLists, RatesThatDivideRefuseZeroAndNegativeValues) {
    EXPECT_EQ(intervalMsOfRatePerThousandSeconds(500), 2000);
    EXPECT_EQ(intervalMsOfRatePerThousandSeconds(3000000), 0);
    EXPECT_EQ(intervalMsOfRatePerThousandSeconds(0), std::nullopt);
    EXPECT_EQ(intervalMsOfRatePerThousandSeconds(-5), std::nullopt);
    // Per mille means events per thousand seconds here as well, but the result is in seconds: 1000
    // / 500 = 2.
    EXPECT_EQ(intervalSecondsOfRatePerMille(500), 2.0f);
    EXPECT_EQ(intervalSecondsOfRatePerMille(0), std::nullopt);
    EXPECT_EQ(intervalSecondsOfRatePerMille(kMin), std::nullopt);
    // Converting NaN or an out-of-range float to int is undefined in C++, so the helper has to
    // treat these values before the cast: NaN becomes 0 and 3e9 stops at the int maximum. Ordinary
    // values lose their fraction towards zero.
    EXPECT_EQ(truncateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(truncateToInt(3e9f), kMax);
    EXPECT_EQ(truncateToInt(-2.9f), -2);
}

// A window covers start_lv to end_lv inclusive. The third window overlaps the other two on
// purpose, to show that table order decides and not the narrowest or latest match.
TEST_F(ConfigHelpersTest, LevelWindowsTakeTheFirstWindowHoldingTheLevel) {
    EXPECT_EQ(SkillUpgradeConfig::getConfig()->getMaxLevel(), 0);
    load(R"({"skill_upgrade":[{"start_lv":1,"end_lv":9,"coin":100,"coin_growth":10},
                              {"start_lv":10,"end_lv":19,"coin":500,"coin_growth":20},
                              {"start_lv":5,"end_lv":12,"coin":1}]})");
    const SkillUpgradeConfig* windows = SkillUpgradeConfig::getConfig();
    // The highest window ends at 19 and an upgrade from 19 leads to 20, so the maximum is 19 + 1.
    // The last row, which ends at 12, does not lower it.
    EXPECT_EQ(windows->getMaxLevel(), 20);
    ASSERT_NE(windows->getItemForLevel(9), nullptr);
    // The cost grows from the start of its own window: 100 + 10 * (9 - 1) = 180. At level 10 the
    // next window starts afresh with 500 + 20 * 0.
    EXPECT_EQ(SkillUpgradeConfig::getUpgradeCoins(*windows->getItemForLevel(9), 9), 180);
    EXPECT_EQ(SkillUpgradeConfig::getUpgradeCoins(*windows->getItemForLevel(10), 10), 500);
    // Level 11 lies in the second and the third window; the earlier row wins, so the cost is 500
    // and not 1.
    EXPECT_EQ(windows->getItemForLevel(11)->getCoin(), 500);
    EXPECT_EQ(windows->getItemForLevel(0), nullptr);
    // The maximum level itself has no window, so callers get null there and must check before they
    // use the row.
    EXPECT_EQ(windows->getItemForLevel(20), nullptr);

    load(R"({"weapon_upgrade":[{"start_lv":1,"end_lv":9,"coin_main":10,"coin_growth_main":1,
              "coin_tower":20,"coin_growth_tower":2,"item_main":7,"item_tower":8}]})");
    const WeaponUpgradeConfigItem& row = *WeaponUpgradeConfig::getConfig()->getItemForLevel(3);
    // The second argument picks the column pair: 11 and 14 read the main columns, 21 and 23 the
    // tower ones. At level 3 this gives 10 + 1 * 2 = 12 for main and 20 + 2 * 2 = 24 for tower.
    EXPECT_EQ(WeaponUpgradeConfig::getUpgradeCoins(row, 11, 3), 12);
    EXPECT_EQ(WeaponUpgradeConfig::getUpgradeCoins(row, 23, 3), 24);
    EXPECT_EQ(WeaponUpgradeConfig::getUpgradeItem(row, 14), 7);
    EXPECT_EQ(WeaponUpgradeConfig::getUpgradeItem(row, 21), 8);
}

// The stars in this table have a gap, 0, 1 and 5, so that a position and a star number cannot be
// mixed up unnoticed.
TEST_F(ConfigHelpersTest, StarRowsAreFoundByPositionAndByStar) {
    EXPECT_EQ(SkillStarupConfig::getConfig()->getMaxStar(), 0);
    load(R"({"skill_starup":[{"star_num":0,"atk_growth_rate":1.0},{"star_num":1,"atk_growth_rate":1.5,"coin":40},
                             {"star_num":5,"atk_growth_rate":2.0}]})");
    const SkillStarupConfig* stars = SkillStarupConfig::getConfig();
    // Position 2 is the third row, whose star is 5. Positions outside the table give null on
    // either side.
    EXPECT_EQ(stars->getItemAt(2)->getConfigId(), 5);
    EXPECT_EQ(stars->getItemAt(3), nullptr);
    EXPECT_EQ(stars->getItemAt(-1), nullptr);
    EXPECT_EQ(stars->getItemByStar(1)->getCoin(), 40);
    EXPECT_EQ(stars->getItemByStar(2), nullptr);
    EXPECT_TRUE(stars->canStarUp(0));
    // Starring up needs a row for exactly the next star. Star 1 is refused because star 2 has no
    // row, even though star 5 exists.
    EXPECT_FALSE(stars->canStarUp(1));
    // The int maximum has no next star; the answer has to be false and not the result of an
    // overflowing star + 1.
    EXPECT_FALSE(stars->canStarUp(kMax));
    // The maximum comes from the star numbers, not from the row count of 3.
    EXPECT_EQ(stars->getMaxStar(), 5);
}

// The star rate scales only the growth part: damage + dmg_growth * level * rate. Level 3 at star 1
// gives 100 + 10 * 3 * 1.5 = 145. Unlike the stat lists, the full level counts here, not level -
// 1.
TEST_F(ConfigHelpersTest, SkillPowerLimitsLevelAndStar) {
    // The skill row alone is not enough: the limits for level and star come from the other two
    // tables. end_lv 29 makes 30 the highest level, and the highest star is 1.
    load(R"({"skill_upgrade":[{"start_lv":1,"end_lv":29}],
             "skill_starup":[{"star_num":0,"atk_growth_rate":1.0},{"star_num":1,"atk_growth_rate":1.5}],
             "skill":[{"skill_id":110,"damage":100,"dmg_growth":10,"power_fix":1.2}]})");
    const SkillConfigItem& skill = *SkillConfig::getConfig()->getItemByConfigId(110);
    // Level 50 is cut to 30, giving 100 + 300 * 1.5 = 550, and star 9 is cut to 1. Negative values
    // count as 0, which leaves the plain damage of 100.
    const struct {
        int level, star, power;
    } cases[] = {{3, 1, 145}, {3, 0, 130}, {0, 1, 100}, {50, 1, 550}, {3, 9, 145}, {-2, -1, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.star));
        EXPECT_EQ(SkillConfig::getPower(skill, c.level, c.star), c.power);
    }
    // The rating is the power times power_fix, 145 * 1.2 = 174. The last argument does not scale
    // it, but a 0 there makes the whole rating 0.
    EXPECT_EQ(SkillConfig::getPowerRating(skill, 145, 2), 174);
    EXPECT_EQ(SkillConfig::getPowerRating(skill, 145, 0), 0);

    load(R"({"weapon":[{"weapon_id":1100,"atk":50,"atk_growth":5}]})");
    // The weapon formula has the same shape, with the star rate passed in by the caller: 50 + 5 *
    // 4 * 1.5 = 80.
    EXPECT_EQ(WeaponConfig::getAttack(*WeaponConfig::getConfig()->getItemByConfigId(1100), 4, 1.5f), 80);
}

// Stage 3 appears twice with different map_cube_id values, because the lookup and the stage map
// settle duplicates in opposite ways.
TEST_F(ConfigHelpersTest, StagesFallBackToTheNearestLowerStage) {
    load(R"({"stage_info":[{"stage_id":1,"map_cube_id":3},{"stage_id":3,"map_cube_id":4,"hp_normal":1.5,
              "hp_growth_normal":0.5,"hp_hard":2,"hp_growth_hard":1,"hp_nightmare":3,"hp_growth_nightmare":2,
              "attack_rate":2,"attack_growth":3,"boss_mission":31,"boss_hard":32,"boss_nightmare":33,
              "search_mission":"301|302|302"},{"stage_id":5,"map_cube_id":9},{"stage_id":3,"map_cube_id":8}]})");
    const StageInfoConfig* stages = StageInfoConfig::getConfig();
    // Stage 4 has no row and falls back to 3, the nearest lower one. Of the two rows for stage 3
    // the first is taken, with map cube 4 and not 8.
    EXPECT_EQ(stages->getItemOrLower(4)->getMapCubeId(), 4);
    EXPECT_EQ(stages->getItemOrLower(3)->getMapCubeId(), 4);
    EXPECT_EQ(stages->getItemOrLower(99)->getConfigId(), 5);
    // There is nothing below stage 1, so the fallback ends in null and callers need a check for
    // it.
    EXPECT_EQ(stages->getItemOrLower(0), nullptr);
    // The map holds map_cube_id - 1, so stage 1 with cube 3 becomes 2. For the repeated stage 3
    // the later row stands: 8 - 1 = 7.
    EXPECT_EQ(stages->getStageMap(), (std::map<int, int>{{1, 2}, {3, 7}, {5, 8}}));

    const StageInfoConfigItem& stage = *stages->getItemOrLower(3);
    // The mode argument picks a pair of hp columns, and the factor is base + growth * the last
    // argument: 1.5 + 0.5 * 4 = 3.5 for mode 0 and 3 + 2 * 4 = 11 for mode 2.
    EXPECT_EQ(StageInfoConfig::getHpFactor(stage, 0, 4), 3.5f);
    EXPECT_EQ(StageInfoConfig::getHpFactor(stage, 1, 4), 6.0f);
    EXPECT_EQ(StageInfoConfig::getHpFactor(stage, 2, 4), 11.0f);
    // An unknown mode falls back to the normal columns; with 0 growth steps the bare 1.5 remains.
    EXPECT_EQ(StageInfoConfig::getHpFactor(stage, 7, 0), 1.5f);
    // 2 + 3 * 5 = 17. With the int maximum the product would overflow, so the result stops at the
    // limit.
    EXPECT_EQ(StageInfoConfig::getAttackFactor(stage, 5), 17);
    EXPECT_EQ(StageInfoConfig::getAttackFactor(stage, kMax), kMax);
    EXPECT_EQ(StageInfoConfig::getBossMission(stage, 2), 33);
    // Modes outside the known ones take the normal boss mission here too.
    EXPECT_EQ(StageInfoConfig::getBossMission(stage, -1), 31);
    // Repeated missions stay in the list, and a stage without the key gives a single 0 rather than
    // an empty list.
    EXPECT_EQ(StageInfoConfig::getSearchMissions(stage), (std::vector<int>{301, 302, 302}));
    EXPECT_EQ(StageInfoConfig::getSearchMissions(*stages->getItemOrLower(1)), std::vector<int>{0});
}

// Formation times are lists of seconds that come back as milliseconds, one entry for each part of
// the text.
TEST_F(ConfigHelpersTest, FormationTimesAndMonsterLists) {
    load(R"({"zombie_formation":[{"formation_id":1,"formation_time":"10|20|"},{"formation_id":2},
              {"formation_id":3,"formation_time":"15"},{"formation_id":4,"formation_time":" -3|x|3000000"}],
             "mission_info":[{"mission_id":1,"normal_monster":"3|5|3","scene_id":7},{"mission_id":2,"scene_id":6}]})");
    const ZombieFormationConfig* formations = ZombieFormationConfig::getConfig();
    // The trailing separator in "10|20|" opens a third, empty part, which counts as 0.
    EXPECT_EQ(ZombieFormationConfig::getFormationTimesMs(*formations->getItemByConfigId(1)),
              (std::vector<int>{10000, 20000, 0}));
    EXPECT_EQ(ZombieFormationConfig::getFormationTimesMs(*formations->getItemByConfigId(2)), std::vector<int>{0});
    EXPECT_EQ(ZombieFormationConfig::getFormationTimesMs(*formations->getItemByConfigId(3)), std::vector<int>{15000});
    // Negative times are kept as they are and "x" counts as 0. 3000000 seconds would be 3000000000
    // ms, more than an int holds, so that entry stops at the maximum.
    EXPECT_EQ(ZombieFormationConfig::getFormationTimesMs(*formations->getItemByConfigId(4)),
              (std::vector<int>{-3000, 0, kMax}));

    const MissionInfoConfig* missions = MissionInfoConfig::getConfig();
    // The order and repeats of the monster list are kept; the second 3 must not be dropped.
    EXPECT_EQ(MissionInfoConfig::getNormalMonsters(*missions->getItemByConfigId(1)), (std::vector<int>{3, 5, 3}));
    EXPECT_EQ(MissionInfoConfig::getNormalMonsters(*missions->getItemByConfigId(2)), std::vector<int>{0});
    // Scene 7 maps to 1 while scene 6 stays 6, so the index is not always the raw scene_id.
    EXPECT_EQ(MissionInfoConfig::getSceneIndex(*missions->getItemByConfigId(1)), 1);
    EXPECT_EQ(MissionInfoConfig::getSceneIndex(*missions->getItemByConfigId(2)), 6);
}

// The helpers gather numbered item and count columns into pairs. A pair falls out when its count
// is 0 or absent, so positions in the result do not match the column numbers.
TEST_F(ConfigHelpersTest, RewardPairsLeaveOutZeroCounts) {
    load(
        R"({"reward_custom":[{"reward_id":1,"item1":0,"num1":5,"item2":7,"num2":0,"item3":8,"num3":2,"item4":9,"num4":1},
                              {"reward_id":2}],
             "item_custom":[{"custom_id":4,"item_1":11,"num_1":5,"item_2":12,"item_3":13,"num_3":2}],
             "shop_giftpack":[{"id":1,"item1":1,"num1":1,"item5":5,"num5":5,"item6":6,"num6":6}],
             "shop_exchange":[{"accessory_id":2001,"item1":0,"num1":5,"item2":101,"num2":3,"item3":7}],
             "gift_research":[{"id":1,"star":3},{"id":2,"star":5,"item2":4,"num2":9}]})");
    // Only the count decides for rewards: item 0 with count 5 stays in, item 7 with count 0 goes.
    EXPECT_EQ(RewardCustomConfig::getConfig()->getRewardItems(1), (Pairs{{0, 5}, {8, 2}, {9, 1}}));
    EXPECT_EQ(RewardCustomConfig::getConfig()->getRewardItems(2), Pairs{});
    // A missing reward gives the same empty list as reward 2, whose row has no items, so callers
    // cannot tell the two apart by the result.
    EXPECT_EQ(RewardCustomConfig::getConfig()->getRewardItems(3), Pairs{});
    EXPECT_EQ(ItemCustomConfig::getConfig()->getCostItems(4), (Pairs{{11, 5}, {13, 2}}));
    EXPECT_EQ(ItemCustomConfig::getConfig()->getCostItems(5), Pairs{});
    EXPECT_EQ(ShopGiftpackConfig::getItems(*ShopGiftpackConfig::getConfig()->rows[0]), (Pairs{{1, 1}, {5, 5}, {6, 6}}));
    // Exchange costs are stricter than rewards: item 0 is left out despite its count of 5. Item 7
    // falls out because it has no count.
    EXPECT_EQ(ShopExchangeConfig::getCostItems(*ShopExchangeConfig::getConfig()->rows[0]), (Pairs{{101, 3}}));
    // The star has to match exactly; star 4 does not fall back to the row for star 3.
    EXPECT_EQ(GiftResearchConfig::getConfig()->getItemForStar(4), nullptr);
    EXPECT_EQ(GiftResearchConfig::getItems(*GiftResearchConfig::getConfig()->getItemForStar(5)), (Pairs{{4, 9}}));
}

// Each rank in a ladder is the last place that its row still covers. A lookup takes the first row,
// in ascending rank, whose rank is not below the place asked for. The rows are given out of order
// to show that the sorting is done by the helpers.
TEST_F(ConfigHelpersTest, RewardLaddersSortByRank) {
    load(R"({"reward_cup":[{"type":1,"rank":10,"item1":2,"num1":20},{"type":2,"rank":1,"item1":9,"num1":9},
                           {"type":1,"rank":3,"item1":1,"num1":10}],
             "battle_season_reward":[{"season_id":1,"rank":5,"item1":1,"num1":1},{"season_id":3,"rank":5,"item1":3,"num1":3},
                                     {"season_id":2,"rank":5,"item1":2,"num1":2},{"season_id":1,"rank":1,"item1":11,"num1":1}]})");
    const RewardCupConfig* cups = RewardCupConfig::getConfig();
    // Ladder 1 has the steps 3 and 10: places 1 to 3 get the first, 4 to 10 the second, and 11
    // gets nothing. The row of type 2 must not interfere, although its rank 1 would match first.
    EXPECT_EQ(cups->getRewardItems(1, 1), (Pairs{{1, 10}}));
    EXPECT_EQ(cups->getRewardItems(1, 3), (Pairs{{1, 10}}));
    EXPECT_EQ(cups->getRewardItems(1, 4), (Pairs{{2, 20}}));
    EXPECT_EQ(cups->getRewardItems(1, 10), (Pairs{{2, 20}}));
    EXPECT_EQ(cups->getRewardItems(1, 11), Pairs{});

    const BattleSeasonRewardConfig* seasons = BattleSeasonRewardConfig::getConfig();
    // Three reward sets repeat over the seasons: season 0 uses set 1, season 2 uses set 3 and
    // season 3 starts again with set 1. Season -1 counts backwards to set 3, where a bare % would
    // give a negative remainder.
    const int expectedSet[] = {1, 2, 3, 1, 3};
    const int season[] = {0, 1, 2, 3, -1};
    for (int i = 0; i < 5; ++i) {
        const auto set = seasons->getRewardSet(season[i]);
        // back() on an empty vector is undefined, so the test stops here if a set is missing.
        ASSERT_FALSE(set.empty()) << season[i];
        EXPECT_EQ(set.back()->getConfigId(), expectedSet[i]) << season[i];
    }
    // Season 3 uses set 1, whose rows sort to ranks 1 and 5. Place 1 takes item 11, place 2
    // already falls to the row of rank 5, and place 6 is beyond the ladder.
    EXPECT_EQ(seasons->getRewardItems(3, 1), (Pairs{{11, 1}}));
    EXPECT_EQ(seasons->getRewardItems(3, 2), (Pairs{{1, 1}}));
    EXPECT_EQ(seasons->getRewardItems(3, 6), Pairs{});
    clear();
    EXPECT_TRUE(seasons->getRewardSet(4).empty());
}

// The rows of one month are joined in table order, seven days each. The week values 9 and 1 are
// set against that order to show that they do not sort the rows.
TEST_F(ConfigHelpersTest, SignInEntriesRunAcrossTheRowsOfACycle) {
    load(R"({"sign_reward":[{"month":1,"week":9,"day1":101,"num1":1,"num3":0,"day3":5},{"month":2,"day1":1,"num1":2},
                            {"month":1,"week":1,"day1":100,"num1":7}]})");
    const SignRewardConfig* sign = SignRewardConfig::getConfig();
    // Two rows give 2 * 7 = 14 entries, because days without keys still hold their place.
    EXPECT_EQ(sign->getEntries(1).size(), 14u);
    // Day 8 is the first day of the second joined row. Days count from 1, so 0 and 15 are both
    // outside.
    EXPECT_EQ(sign->getEntry(1, 8), (ConfigItemPair{100, 7}));
    // Unlike the reward lists, an entry with count 0 is kept; dropping it would shift the days
    // behind it.
    EXPECT_EQ(sign->getEntry(1, 3), (ConfigItemPair{5, 0}));
    EXPECT_EQ(sign->getEntry(1, 15), std::nullopt);
    EXPECT_EQ(sign->getEntry(1, 0), std::nullopt);
    EXPECT_EQ(sign->resolveCycle(2), 2);
    // Month 3 has no rows and resolves to cycle 1, while month 2 keeps its own.
    EXPECT_EQ(sign->resolveCycle(3), 1);
}

// Three lists of five targets form one run of levels 0 to 14. Level / 5 picks the list and its
// reward, level % 5 the entry: level 7 reads exp2 at index 2, which is 30, with reward 12.
TEST_F(ConfigHelpersTest, AchievementTargetsAndRewardsFollowTheLevel) {
    load(R"({"achievement":[{"id":1,"exp1":"1|2|3|4|5","exp2":"10|20|30|40|50","exp3":"100|200|300|400|500",
                             "reward1":11,"reward2":12,"reward3":13},{"id":2,"exp1":"1|2"}]})");
    const AchievementConfig* table = AchievementConfig::getConfig();
    // From level 15 on the achievement is finished: the last target 500 stays on show, but the
    // reward is 0. A negative level gives target -1 and reward 0.
    const struct {
        int level, target, reward;
    } cases[] = {{0, 1, 11},    {4, 5, 11},   {7, 30, 12},  {10, 100, 13},
                 {14, 500, 13}, {15, 500, 0}, {40, 500, 0}, {-1, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(table->getTarget(1, c.level), c.target);
        EXPECT_EQ(table->getRewardId(1, c.level), c.reward);
    }
    // A list that is too short gives -1, as "1|2" has no entry at index 3. An unknown id gives the
    // same value.
    EXPECT_EQ(table->getTarget(2, 3), -1);
    EXPECT_EQ(table->getTarget(3, 0), -1);
}

// Steps pair the two lists by position, targets first and rewards second.
TEST_F(ConfigHelpersTest, WeeklyMissionStepsAndWeeks) {
    load(R"({"event_weekly_mission":[{"week":2,"mission_type":1,"num":"5|15|30","reward":"901|902|903"},
                                     {"week":3,"mission_type":6,"num":"1|2","reward":"7"},{"week":1,"mission_type":1}]})");
    const EventWeeklyMissionConfig* weeks = EventWeeklyMissionConfig::getConfig();
    EXPECT_EQ(EventWeeklyMissionConfig::getSteps(*weeks->getMission(2, 1)), (Pairs{{5, 901}, {15, 902}, {30, 903}}));
    // The lists differ in length, and the shorter one sets the number of steps, so target 2 has no
    // reward and is left out.
    EXPECT_EQ(EventWeeklyMissionConfig::getSteps(*weeks->getMission(3, 6)), (Pairs{{1, 7}}));
    // Week and mission type have to match in the same row; week 3 exists, but only with type 6.
    EXPECT_EQ(weeks->getMission(3, 1), nullptr);
    EXPECT_EQ(weeks->getNextWeek(1), 2);
    // After week 3 there is no later week and the answer is 2, not the lowest week 1. The int
    // maximum leads to the same answer without an overflowing week + 1.
    EXPECT_EQ(weeks->getNextWeek(3), 2);
    EXPECT_EQ(weeks->getNextWeek(kMax), 2);
}

// Levels 2 and 3 share start_cup 100, so a lookup at 150 has two equal candidates and has to
// settle on the earlier row.
TEST_F(ConfigHelpersTest, ChampionshipCupsAndLevels) {
    load(R"({"battle_info":[{"battle_lv":1,"start_cup":0,"base_time":60,"fix_param":10,"min_cup":3,"max_cup":8},
                            {"battle_lv":2,"start_cup":100,"base_time":100,"fix_param":0,"min_cup":3,"max_cup":8},
                            {"battle_lv":3,"start_cup":100},
                            {"battle_lv":4,"start_cup":1000,"base_time":60,"fix_param":10,"min_cup":10,"max_cup":5}]})");
    const BattleInfoConfig* levels = BattleInfoConfig::getConfig();
    EXPECT_EQ(levels->getItemForCups(99)->getConfigId(), 1);
    EXPECT_EQ(levels->getItemForCups(150)->getConfigId(), 2);
    // Cups below the lowest start_cup belong to no level, which gives null.
    EXPECT_EQ(levels->getItemForCups(-1), nullptr);

    const BattleInfoConfigItem& first = *levels->getItemByConfigId(1);
    const BattleInfoConfigItem& second = *levels->getItemByConfigId(2);
    // In this row min_cup 10 is above max_cup 5. A win is first cut to 5 and then raised to 10,
    // while a loss is first pushed to -10 and then raised to -5.
    const BattleInfoConfigItem& crossed = *levels->getItemByConfigId(4);
    // A win is held between min_cup and max_cup: 175 s stands for 115 cups, far above 20, and
    // gives 8, while 105 s gives the minimum 3. A loss from 35 cups costs 8, but it never takes
    // the player below start_cup: from 5 cups only 5 are lost, and from 102 at level 2 only 2.
    // Raising the int minimum to start_cup 0 would need one more than an int holds, so that change
    // stops at the maximum.
    const struct {
        const BattleInfoConfigItem* level;
        int seconds, cups;
        bool won;
        int change;
    } cases[] = {
        {&first, 175, 20, true, 8},
        {&first, 105, 20, true, 3},
        {&first, 0, 35, false, -8},
        {&first, 0, 5, false, -5},
        {&second, 500, 120, true, 3},
        {&second, 0, 102, false, -2},
        {&first, kMax, kMin, true, kMax},
        {&first, kMin, kMax, false, -8},
        // Bounds that cross: the upper one applies first, so the lower one decides.
        {&crossed, 5000, 1200, true, 10},
        {&crossed, 0, 1200, false, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + std::to_string(c.cups) + " cups");
        EXPECT_EQ(BattleInfoConfig::getCupChange(*c.level, c.seconds, c.cups, c.won), c.change);
    }
    // One second above base_time is worth one cup above start_cup: 100 + (130 - 100) = 130.
    // Shorter times stay at start_cup.
    EXPECT_EQ(BattleInfoConfig::getCupsForTime(second, 130), 130);
    EXPECT_EQ(BattleInfoConfig::getCupsForTime(second, 20), 100);
    // The reverse direction adds the cups above start_cup to base_time, 60 + 50 = 110, and does
    // not go below base_time.
    EXPECT_EQ(BattleInfoConfig::getTimeForCups(first, 50), 110);
    EXPECT_EQ(BattleInfoConfig::getTimeForCups(first, -50), 60);
}

// The tables here share a theme: numbers beyond the rows are limited to the nearest row, and level
// numbers count only as an unbroken run.
TEST_F(ConfigHelpersTest, PricesSuppliesAndRunsOfLevels) {
    load(R"({"battery_price":[{"num":1,"price":10},{"num":2,"price":20},{"num":3,"price":40}],
             "combat_bossrush":[{"wave":1,"item_id":5},{"wave":2,"item_id":6},{"wave":3,"item_id":5}],
             "item_auto_supply":[{"item_id":1230,"num":10,"crystal":30},{"item_id":1231,"num":0,"crystal":30}],
             "mine_level":[{"level":4},{"level":2},{"level":1}],
             "vip_rank":[{"level":0},{"level":1},{"level":3}],
             "cube_upgrade":[{"level":1,"fragment":20},{"level":0,"fragment":10},{"level":2}],
             "season_info":[{"season_id":4,"rank_type":1,"cup_type":7},{"season_id":4,"rank_type":1,"cup_type":8}]})");
    const BatteryPriceConfig* battery = BatteryPriceConfig::getConfig();
    EXPECT_EQ(battery->getItemForPurchase(0)->getPrice(), 10);
    EXPECT_EQ(battery->getItemForPurchase(3)->getPrice(), 40);
    // Purchases beyond the list keep paying the last price and negative counts pay the first, so
    // null is returned only for an empty table.
    EXPECT_EQ(battery->getItemForPurchase(kMax)->getPrice(), 40);
    EXPECT_EQ(battery->getItemForPurchase(-9)->getPrice(), 10);

    const CombatBossrushConfig* waves = CombatBossrushConfig::getConfig();
    EXPECT_EQ(waves->getWaveItem(20)->getConfigId(), 3);
    EXPECT_EQ(waves->getWaveItem(0)->getConfigId(), 1);
    // Waves 1 and 3 both name item 5; the list of reward items holds it once.
    EXPECT_EQ(waves->getRewardItemIds(), (std::vector<int>{5, 6}));

    // Supplies are sold in whole packs, so the need is rounded up: 23 units in packs of 10 take 3
    // packs, which are 30 units for 3 * 30 = 90 crystals.
    const auto supply = ItemAutoSupplyConfig::getConfig()->getSupply(1230, 23);
    ASSERT_TRUE(supply.has_value());
    EXPECT_EQ(supply->packs, 3);
    EXPECT_EQ(supply->units, 30);
    EXPECT_EQ(supply->crystals, 90);
    // Rounding up by adding num - 1 first would overflow an int here; the exact answer is
    // 214748364 full packs and one more.
    EXPECT_EQ(ItemAutoSupplyConfig::getConfig()->getSupply(1230, kMax)->packs, 214748365);
    // A pack size of 0 cannot be divided by. The item still has a supply, at no cost, whereas an
    // unknown item gives no value at all.
    EXPECT_EQ(ItemAutoSupplyConfig::getConfig()->getSupply(1231, 23)->crystals, 0);
    EXPECT_FALSE(ItemAutoSupplyConfig::getConfig()->getSupply(1, 23).has_value());

    // The rows are 4, 2 and 1. The run 1, 2 breaks at the missing 3, so level 4 does not count and
    // the maximum is 2. Row order plays no part.
    EXPECT_EQ(MineLevelConfig::getConfig()->getMaxLevel(), 2);
    EXPECT_EQ(VipRankConfig::getConfig()->getMaxLevel(), 1);
    EXPECT_EQ(CubeUpgradeConfig::getConfig()->getMaxLevel(), 2);
    // The unlock cost is the fragment value of the level 0 row, wherever that row stands in the
    // table.
    EXPECT_EQ(CubeUpgradeConfig::getConfig()->getUnlockFragment(), 10);
    // Two rows match season 4 and rank type 1; the later one stands. Without a match the answer is
    // -1.
    EXPECT_EQ(SeasonInfoConfig::getConfig()->getRankCup(4, 1), 8);
    EXPECT_EQ(SeasonInfoConfig::getConfig()->getRankCup(4, 2), -1);
    // The table pointers taken above still point to the same objects, so they can show what the
    // helpers return without rows: null for a row and -1 for the fragment count.
    clear();
    EXPECT_EQ(battery->getItemForPurchase(0), nullptr);
    EXPECT_EQ(waves->getWaveItem(1), nullptr);
    EXPECT_EQ(CubeUpgradeConfig::getConfig()->getUnlockFragment(), -1);
}

// Survival, boss rush and the championship mission: their clocks, growth, waves and results.

#include "DuelTestKit.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/MissionBossRush.h"
#include "battle/model/MissionPk.h"
#include "battle/model/MissionSurvive.h"
#include "document/CombatItemSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"

namespace battle_test {
namespace {

// Runs one battle of a given mode at a time in the inherited battle_ and reads the player's saved
// coins and mode progress from data slot 0.
class MissionModesTest : public DuelTest {
protected:
    BattleModel& modeBattle(int stageMode, int stageId = 1) {
        // Assigning a new battle destroys the one before it, so references and mission pointers
        // from an earlier call must not be used after this.
        battle_ = std::make_unique<BattleModel>(0);
        EXPECT_TRUE(battle_->init(stageId, stageMode, 5));
        // The wall holds whatever comes: these tests watch the mission's clock.
        battle_->getCastle()->setHp(100000000, 100000000);
        return *battle_;
    }
    void killAll() {
        // The dead stay on the field until the next update, so a step has to follow before the
        // wave counts as cleared.
        for (const auto& monster : battle_->getMonsterModelMgr()->getMonsters()) monster->beHit(100000000, false);
    }
    int coins() { return GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_COIN); }
    // The tests read the survival record under id 1 and the boss-rush record under id 2.
    CombatItemSaver* combat(int id) { return GameDataMgr::getInst(0)->getMissionSaver()->createCombatItem(id); }
};

TEST_F(MissionModesTest, SurvivalGrowsItsMonstersAndScoresTimeAndKills) {
    BattleModel& battle = modeBattle(StageMode::SURVIVAL);
    auto* mission = static_cast<MissionSurvive*>(battle.getMission());
    EXPECT_EQ(mission->getTotalTime(), 90000);
    step(1200, 0.05f);  // 60 s
    // The level starts at hp_rate 1 and grows by 0.05 a second: 60 s add 3.
    EXPECT_NEAR(mission->getHpRate(), 1.0f + 3.0f, 1e-4f);
    // Shown during the battle: the fraction counts.
    EXPECT_EQ(mission->getScore(), 100 + 120 + battle.getData()->getKills());
    EXPECT_FALSE(mission->isFinished());
    // 601 frames are 30.05 s, which carries the clock from 60 s just past the level's 90 s.
    step(601, 0.05f);
    EXPECT_TRUE(mission->isFinished());
    // Final scores: whole seconds, capped at the level's time.
    EXPECT_EQ(mission->finalScore(90000, 35), 315);
    // 42.7 s count as 42: 100 + 42 * 2 + 0 kills = 184. At 90 s with 35 kills it is 100 + 180 + 35
    // = 315, and 120 s gives the same because the time is capped.
    EXPECT_EQ(mission->finalScore(42700, 0), 184);
    EXPECT_EQ(mission->finalScore(120000, 35), 315);
}

TEST_F(MissionModesTest, SurvivalPaysCoinsFromTheScoreWonOrLost) {
    BattleModel& battle = modeBattle(StageMode::SURVIVAL);
    auto* mission = static_cast<MissionSurvive*>(battle.getMission());
    step(1800, 0.05f);  // 90 s, finished; the field may still hold monsters
    // How many monsters die on the way is left open, so the kills are topped up to exactly 35 to
    // give a fixed score of 315. Had more than 35 died, the loop would do nothing and the
    // assertion below would stop the test.
    const int missing = 35 - battle.getData()->getKills();
    for (int i = 0; i < missing; ++i) battle.getData()->addKills();
    ASSERT_EQ(battle.getData()->getKills(), 35);
    const int before = coins();
    const int stage = combat(1)->getStageId();
    mission->processResult(false);
    EXPECT_EQ(mission->getScore(), 315);
    // The score pays coin_rate 0.5 of 315, which is 157.5 and is cut to 157. Both parts are paid
    // although the battle was lost.
    EXPECT_EQ(coins() - before, 50 + 157) << "the reward's coins and the score's";
    EXPECT_EQ(combat(1)->getScore(), 315);
    EXPECT_EQ(combat(1)->getStageId(), stage) << "only a win unlocks the next level";
    mission->processResult(true);
    EXPECT_EQ(combat(1)->getStageId(), stage + 1);
}

TEST_F(MissionModesTest, BossRushWavesAndItsCountdown) {
    BattleModel& battle = modeBattle(StageMode::BOSS_RUSH);
    auto* mission = static_cast<MissionBossRush*>(battle.getMission());
    EXPECT_EQ(mission->getWaveTotalNum(), 3);
    // The first wave is due strictly after its 5 s lead: at exactly 5000 ms the field is still
    // empty, and the next frame brings the wave. The countdown stands at its full minute
    // meanwhile.
    step(100, 0.05f);  // 5 s: nothing yet
    EXPECT_TRUE(battle.getMonsterModelMgr()->isClear());
    EXPECT_FALSE(mission->isWaveOnField());
    EXPECT_EQ(mission->getDeadTime(), 60000);
    step(1, 0.05f);
    EXPECT_TRUE(mission->isWaveOnField());
    EXPECT_EQ(mission->getWaveNum(), 1);
    EXPECT_EQ(mission->getDeadTime(), 60000) << "60000 + 5000 held at a minute";
    // The wave is announced one frame before its monsters are counted: list 31 gives one boss and
    // two others, hence three.
    step(1, 0.05f);
    EXPECT_EQ(battle.getMonsterModelMgr()->getMonsters().size(), 3u);
    EXPECT_GT(battle.getBossBloodModel()->getFullHp(), 0);
    step(100, 0.05f);  // 5 s of the countdown
    const int countdown = mission->getDeadTime();
    EXPECT_LT(countdown, 56000);
    killAll();
    step(1, 0.05f);
    EXPECT_FALSE(mission->isWaveOnField());
    // The clearing frame and these 39 make 40 frames, or 2 s, and the gap must be exceeded before
    // the next wave comes. The tolerance of 60 ms below allows for one 50 ms frame of countdown
    // more or less.
    step(39, 0.05f);  // the 2 s gap: the countdown rests
    EXPECT_FALSE(mission->isWaveOnField());
    EXPECT_NEAR(mission->getDeadTime(), countdown - 50, 60);
    step(2, 0.05f);
    EXPECT_TRUE(mission->isWaveOnField());
    EXPECT_EQ(mission->getWaveNum(), 2);
    // The new wave adds 5000 ms, more than the frames counted since the reading, and the total is
    // still held at a minute.
    EXPECT_GT(mission->getDeadTime(), countdown);
    EXPECT_LE(mission->getDeadTime(), 60000);
    EXPECT_FALSE(battle.isFinished());
}

TEST_F(MissionModesTest, BossRushEndsAtTheLastWaveAndScoresTheBossShare) {
    BattleModel& battle = modeBattle(StageMode::BOSS_RUSH, 3);
    auto* mission = static_cast<MissionBossRush*>(battle.getMission());
    EXPECT_FALSE(battle.isFinished()) << "the last wave has not come yet";
    // Starting at stage 3 makes wave 3 the first to come; 104 frames are 5.2 s, just past the
    // lead.
    step(104, 0.05f);
    EXPECT_EQ(mission->getWaveNum(), 3);
    EXPECT_TRUE(battle.isResultProcessed()) << "ends as soon as the last wave has spawned";
    EXPECT_FALSE(battle.isWin()) << "monsters are alive";
    EXPECT_EQ(mission->bossPercent(), 0) << "wave 3 has no boss";
    EXPECT_EQ(mission->getScore(), 200);
    EXPECT_EQ(combat(2)->getScore(), 200);
    EXPECT_EQ(combat(2)->getStageId(), 1);

    // This replaces the battle above, so battle and mission are dead from here on.
    BattleModel& first = modeBattle(StageMode::BOSS_RUSH, 1);
    step(104, 0.05f);
    BossBloodModel* blood = first.getBossBloodModel();
    blood->updateHp(-blood->getFullHp() / 2);
    EXPECT_EQ(static_cast<MissionBossRush*>(first.getMission())->bossPercent(), 50);
    // This blow exceeds the half that is left, and the share must stop at 100 rather than reach
    // 150.
    blood->updateHp(-blood->getFullHp());
    EXPECT_EQ(static_cast<MissionBossRush*>(first.getMission())->bossPercent(), 100);
}

TEST_F(MissionModesTest, TheChampionshipGrowsInTwoSlopes) {
    BattleModel& battle = modeBattle(StageMode::CHAMPIONSHIP);
    auto* mission = static_cast<MissionPk*>(battle.getMission());
    EXPECT_FALSE(mission->isFinished());
    step(1200, 0.05f);  // 60 s
    EXPECT_NEAR(mission->getHpRate(), 2.0f + 1.2f, 1e-3f);
    step(1800, 0.05f);  // 150 s
    // The slow slope runs up to lv_up_time, 120 s * 0.02 = 2.4, and the remaining 30 s grow at
    // hp_growth_final, 1 a second. Both are added to the starting rate of 2.
    EXPECT_NEAR(mission->getHpRate(), 2.0f + 2.4f + 30.0f, 1e-2f);
}

TEST_F(MissionModesTest, ALostDuelChangesTheCupsAndCreditsTheCoinsOnly) {
    setOwnCups(1050);
    BattleModel& battle = modeBattle(StageMode::CHAMPIONSHIP);
    auto* mission = static_cast<MissionPk*>(battle.getMission());
    step(1200, 0.05f);
    battle.getData()->addCoin(12);
    // Read back instead of assuming 12, since monsters killed during the 60 s may have dropped
    // coins too.
    const int collected = battle.getData()->getCoin();
    const int before = coins();
    mission->processResult(false);
    EXPECT_LT(mission->getCupOffset(), 0);
    // The change goes to the championship service with the result, to be kept until committed.
    EXPECT_EQ(transport_.cupChanges, std::vector<int>{mission->getCupOffset()});
    EXPECT_EQ(coins() - before, collected) << "no reward items";
    EXPECT_EQ(battle.getData()->getCoin(), 0);
    // The first result emptied the battle's purse, so the second call adds the reward's 50 and
    // does not pay the collected coins twice.
    mission->processResult(true);
    EXPECT_GT(mission->getCupOffset(), 0);
    EXPECT_EQ(coins() - before, collected + 50) << "the win's reward";
}

TEST_F(MissionModesTest, TheOpponentsMissionProcessesNothing) {
    // Side 1 is the opponent. Its result must leave the player's coins and cups alone, or a duel
    // would be settled twice.
    battle_ = std::make_unique<BattleModel>(1);
    ASSERT_TRUE(battle_->init(DUEL_STAGE, StageMode::CHAMPIONSHIP, 5));
    const int before = coins();
    battle_->getData()->addCoin(30);
    battle_->getMission()->processResult(true);
    EXPECT_EQ(static_cast<MissionPk*>(battle_->getMission())->getCupOffset(), 0);
    EXPECT_TRUE(transport_.cupChanges.empty());
    EXPECT_EQ(coins(), before);
}

}  // namespace
}  // namespace battle_test

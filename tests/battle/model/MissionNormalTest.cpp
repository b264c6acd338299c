/*
 * Checks when a campaign mission spawns its monsters and what its result changes in the saved
 * game. The spawn tests start a battle through the battle manager and step it in frames of 1/8 s,
 * recording the battle time at which sequence ids are handed out. Most reward tests need no
 * battle: they initialise a MissionNormal on its own, call processResult and compare coins,
 * difficulty exp, weekly exp and uploads before and after. Which mission is current depends on
 * playMainMission or takeMission, so one of these has to come before init.
 */
#include "battle/model/MissionNormal.h"

#include <gtest/gtest.h>

#include "BattleTestKit.h"
#include "battle/model/BattleModelSetup.h"
#include "battle/model/BossBloodModel.h"
#include "document/GameDataMgr.h"
#include "document/MissionItemSaver.h"
#include "document/MissionStageSaver.h"

namespace battle_test {
namespace {

// Offers a way to start a campaign battle and a way to time its spawns. The battle belongs to the
// battle manager, not to the fixture's battle_.
class MissionNormalTest : public BattleTest {
protected:
    // A campaign battle of the stage's main mission through the manager, as the loading scene
    // builds it; an exp at the stage's cap makes it the boss mission.
    BattleModel& campaign(int stageId, int exp = 0) {
        // The manager builds its battle from the current mission, so the mission has to be chosen
        // before init is called.
        playMainMission(stageId, exp);
        EXPECT_TRUE(BattleModelMgr::getInstance()->init(0, 0, 11));
        BattleModel& battle = *BattleModelMgr::getInstance()->getBattle(0);
        // The wall holds for as long as these tests watch the spawns.
        battle.getCastle()->setHp(1000000, 1000000);
        return battle;
    }
    // Steps in frames of 1/8 s up to the battle millisecond `untilMs`, noting the millisecond of
    // every new sequence id.
    std::vector<int> spawnTimes(BattleModel& battle, int untilMs) {
        std::vector<int> times;
        int seen = 0;
        while (battle.getMission()->getCurrentTime() < untilMs && !battle.getCastle()->isCrash()) {
            // 1/8 s has an exact binary value and is 125 whole milliseconds, so the clock gathers
            // no rounding error and the tests can compare exact times.
            battle.update(0.125f);
            // One entry is noted per id, so monsters that enter in the same frame repeat the time,
            // as 40125 does in the first test.
            for (; seen < battle.getMonsterGenerator()->getSeqCounter(); ++seen) {
                times.push_back(battle.getMission()->getCurrentTime());
            }
        }
        return times;
    }
    MissionStageSaver& saver() { return *GameDataMgr::getInst(0)->getMissionSaver(); }
};

TEST_F(MissionNormalTest, NormalMonstersComeOnTheIntervalAndFormationsAtTheirTimes) {
    BattleModel& battle = campaign(1);
    MissionBase& mission = *battle.getMission();
    EXPECT_EQ(mission.getNormalInterval(), 4000);
    EXPECT_EQ(mission.getTotalTime(), 40000);
    EXPECT_FLOAT_EQ(battle.getStageTime(), 40000);
    // Repeated ids are kept, one entry for each listing.
    EXPECT_EQ(mission.getMonsterIds(), (std::vector<int>{WALKER, WALKER}));
    EXPECT_EQ(mission.getModelIds(), (std::vector<int>{101, 101}));
    // Formation monsters enter 0, 200 and 400 ms after their trigger (due strictly after the
    // delay, so a frame later); normal monsters stop with the last formation.
    const std::vector<int> expected = {4125,  8125,  10125, 10375, 10625, 12125, 16125, 20125, 24125, 25125,
                                       25375, 25625, 28125, 32125, 36125, 40125, 40125, 40375, 40625};
    EXPECT_EQ(spawnTimes(battle, 50000), expected);
    EXPECT_TRUE(mission.isFinished());
    EXPECT_FALSE(mission.isWarning());
}

TEST_F(MissionNormalTest, ScriptedSpawnsFireStrictlyAfterTheirTimeWithTheWarningAhead) {
    // Exp 20 is the cap, which turns the main mission into the boss mission.
    BattleModel& battle = campaign(1, 20);
    MissionNormal& mission = static_cast<MissionNormal&>(*battle.getMission());
    ASSERT_EQ(mission.getCustomSpawns().size(), 3u);
    EXPECT_EQ(mission.getCustomSpawns()[0].startTime, 20000);
    EXPECT_EQ(mission.getCustomSpawns()[1].startTime, 60000);
    EXPECT_EQ(mission.getBossIds(), (std::vector<int>{BOSS, DROPPER, BOSS}));
    // The boss time is that of the first boss spawn, not of the droppers at 20 s.
    EXPECT_EQ(mission.getBossTime(), 60000);
    // The blood bar knows the boss's full hit points long before the boss enters.
    EXPECT_EQ(battle.getBossBloodModel()->getFullHp(), 2000);
    MonsterModelMgr& monsters = *battle.getMonsterModelMgr();
    auto countOf = [&](int monsterId) {
        int n = 0;
        for (const auto& m : monsters.getMonsters()) n += m->getMonId() == monsterId ? 1 : 0;
        return n;
    };
    // Pairs of calls bracket each event: at the exact millisecond nothing has happened yet, and
    // one frame later it has.
    spawnTimes(battle, 20000);
    EXPECT_EQ(countOf(DROPPER), 0);
    spawnTimes(battle, 20125);
    EXPECT_EQ(countOf(DROPPER), 2);
    spawnTimes(battle, 57000);
    EXPECT_FALSE(mission.isWarning());
    // The warning starts 3 s before the boss time, again strictly after: 60000 - 3000 = 57000 is
    // too early, 57125 is not.
    spawnTimes(battle, 57125);
    EXPECT_TRUE(mission.isWarning());
    spawnTimes(battle, 60000);
    EXPECT_EQ(countOf(BOSS), 0);
    spawnTimes(battle, 60125);
    ASSERT_EQ(countOf(BOSS), 1);
    EXPECT_EQ(monsters.getBossCount(), 1);
    // The newest monster is at the back of the list, and in this frame that is the boss.
    const MonsterModel& boss = *monsters.getMonsters().back();
    EXPECT_TRUE(boss.isBoss());
    EXPECT_EQ(boss.getBossParam(), 3);
    // The second boss of the list is still to come.
    EXPECT_FALSE(mission.isFinished());
}

TEST_F(MissionNormalTest, AZombieRateOfZeroGivesNoNormalMonsters) {
    BattleModel& battle = campaign(2);
    // An interval of 0 has to mean no normal monsters at all, not one in every frame.
    EXPECT_EQ(battle.getMission()->getNormalInterval(), 0);
    EXPECT_EQ(spawnTimes(battle, 12000), (std::vector<int>{10125, 10375, 10625}));
}

TEST_F(MissionNormalTest, AStageWithoutFormationsHasNoNormalMonsters) {
    BattleModel& battle = campaign(3);
    // Normal monsters end with the last formation, so without formations the total time is 0 and
    // none may come.
    EXPECT_EQ(battle.getMission()->getTotalTime(), 0);
    EXPECT_TRUE(spawnTimes(battle, 9000).empty());
}

TEST_F(MissionNormalTest, MissingStageOrMissionRowsRefuseTheBattle) {
    // Stage 0 has no row at or below it; stage 4's missions have no rows.
    for (int stageId : {0, 4}) {
        playMainMission(stageId);
        // A refused init must leave no half-built battle behind in the manager.
        EXPECT_FALSE(BattleModelMgr::getInstance()->init(0, 0, 5));
        EXPECT_EQ(BattleModelMgr::getInstance()->getBattle(0), nullptr);
        // Nor does such a mission pay out when its result is claimed outside a battle.
        const int coins = GameDataMgr::getInst(0)->getMaterial(101);
        MissionNormal claimed;
        claimed.init(0, MissionManager::getInstance()->getCurrentMissionId(), 0);
        claimed.processResult(true);
        EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(101), coins);
        EXPECT_TRUE(claimed.getRewardItems().empty());
        EXPECT_EQ(upload_.uploads, 0);
    }
}

TEST_F(MissionNormalTest, AMainWinGrantsRewardsAndCapsTheDifficultyExp) {
    // A win is worth 5 exp, as the step from 3 to 8 in the claim test shows. Here 18 + 5 = 23 is
    // held at the cap of 20, and the stage stays at 1 until the boss mission is won.
    playMainMission(1, 18);
    const int coins = GameDataMgr::getInst(0)->getMaterial(101);
    MissionNormal claimed;
    claimed.init(0, 11, 0);
    claimed.processResult(true);
    EXPECT_EQ(claimed.getRewardItems(), (ItemAmounts{{101, 50}}));
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(101), coins + 50);
    EXPECT_EQ(saver().getDifficultExp(0), 20);
    EXPECT_EQ(saver().getDifficultStageId(0), 1);
    EXPECT_EQ(saver().getStageClearTimes(), 1);
    EXPECT_EQ(upload_.uploads, 1);
    // Outside a battle: no weekly kills.
    EXPECT_EQ(weeklyExp(2), 0);
}

TEST_F(MissionNormalTest, ABossWinAdvancesTheStageAndResetsItsExp) {
    playMainMission(1, 20);
    ASSERT_TRUE(MissionManager::getInstance()->isMainBossMission());
    MissionNormal claimed;
    claimed.init(0, MissionManager::getInstance()->getCurrentMissionId(), 0);
    claimed.processResult(true);
    // Moving on to stage 2 also clears the exp; left at 20, it would make the new stage open with
    // its boss mission.
    EXPECT_EQ(saver().getDifficultStageId(0), 2);
    EXPECT_EQ(saver().getDifficultExp(0), 0);
}

TEST_F(MissionNormalTest, TheClaimWithoutABattleGoesThroughTheMissionManager) {
    BattleModelSetup::registerServices();
    playMainMission(1, 3);
    const int coins = GameDataMgr::getInst(0)->getMaterial(101);
    MissionManager::getInstance()->claimMissionReward(0);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(101), coins + 50);
    EXPECT_EQ(saver().getDifficultExp(0), 8);
    // The claim hook is static and would otherwise stay in place for the tests that follow.
    MissionManager::setCampaignMissionClaim(nullptr);
}

TEST_F(MissionNormalTest, ABranchWinWithAWatchedVideoDoublesTheRewards) {
    for (bool video : {false, true}) {
        saver().addMission(14, 0, 0);
        // The missions are ordered by sequence number, so the last one is the mission just added.
        const int seq = saver().getMissions().rbegin()->first;
        saver().getMissionItem(seq)->setViewedVideoAd(video);
        MissionManager::getInstance()->takeMission(seq);
        ASSERT_FALSE(MissionManager::getInstance()->isMainMission());
        const int weekly = weeklyExp(5);
        MissionNormal claimed;
        claimed.init(0, MissionManager::getInstance()->getCurrentMissionId(), 0);
        claimed.processResult(true);
        EXPECT_EQ(claimed.getRewardItems(), (ItemAmounts{{101, video ? 100 : 50}}));
        // Winning uses the branch mission up, which is why each pass adds a new one.
        EXPECT_EQ(saver().getMissionItem(seq), nullptr);
        EXPECT_EQ(weeklyExp(5), weekly + 1);
    }
    // A main mission never doubles.
    playMainMission(1);
    MissionNormal main;
    main.init(0, 11, 0);
    main.processResult(true);
    EXPECT_EQ(main.getRewardItems(), (ItemAmounts{{101, 50}}));
}

TEST_F(MissionNormalTest, ALostBattleCreditsItsCoinsAndKills) {
    BattleModel& battle = campaign(1);
    const int coins = GameDataMgr::getInst(0)->getMaterial(101);
    // A delay of 0 spawns at once, so the walker is already at the back of the list in the next
    // line.
    battle.getMonsterGenerator()->addMonster(WALKER, 600, 300, 0, 1, 1, 0, 0);
    battle.getMonsterModelMgr()->getMonsters().back()->beHit(1000, false);
    battle.update(0.1f);  // the dead monster leaves: a kill and 1 to 4 coins
    const int collected = battle.getData()->getCoin();
    EXPECT_GE(collected, 1);
    EXPECT_LE(collected, 4);
    // A walker at the wall breaks it with its first blow; the result is processed in that frame.
    battle.getCastle()->setHp(5, 1000);
    battle.getMonsterGenerator()->addMonster(WALKER, 240, 300, 0, 1, 1, 0, 0);
    // The limit of 40 frames, 5 s, keeps the test from hanging if the walker does not strike.
    for (int i = 0; i < 40 && !battle.getCastle()->isCrash(); ++i) battle.update(0.125f);
    ASSERT_TRUE(battle.getCastle()->isCrash());
    EXPECT_TRUE(battle.isResultProcessed());
    EXPECT_FALSE(battle.isWin());
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(101), coins + collected);
    // The coins are moved to the save, not copied, so processing again could not pay them twice.
    EXPECT_EQ(battle.getData()->getCoin(), 0);
    EXPECT_TRUE(battle.getMission()->getRewardItems().empty());
    EXPECT_EQ(weeklyExp(2), 1);
    EXPECT_EQ(upload_.uploads, 0);
}

}  // namespace
}  // namespace battle_test

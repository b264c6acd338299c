/*
 * Checks when a battle ends, when it counts as won, and that its result is handed to the mission a
 * single time. A scripted mission stands in for a real one: tests set its finished and loaded
 * flags directly and read back the results it was given. The remaining cases cover the manager's
 * slots, the width of the seed and a battle whose mission did not load.
 */
#include "battle/model/BattleModel.h"

#include <gtest/gtest.h>

#include "BattleTestKit.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/RandomManager.h"

namespace battle_test {
namespace {

class BattleModelTest : public BattleTest {};

// The mode and the next four flags set up the battle; finished and win are the expected answers.
struct EndCase {
    int mode;
    bool wallDown;
    bool queued;
    bool alive;
    bool missionDone;
    bool finished;
    bool win;
};

TEST_F(BattleModelTest, EndAndWinTruthTable) {
    // In modes 0 and 1 a battle is finished when the wall is down, or when the mission is done
    // with queue and field both empty. In mode 2 the wall or the mission alone is enough. A win
    // needs a finished battle, a standing wall, an empty queue and an empty field in all three
    // modes.
    const EndCase cases[] = {
        // campaign and survival: the mission's part, an empty queue and field, a standing wall
        {0, false, false, false, true, true, true},
        {0, false, false, false, false, false, false},
        {0, false, true, false, true, false, false},
        {0, false, false, true, true, false, false},
        {0, true, false, false, false, true, false},  // a fallen wall in a lull is no win
        {0, true, false, false, true, true, false},
        {0, true, true, true, false, true, false},
        {1, false, false, false, true, true, true},
        {1, true, false, false, false, true, false},
        {1, false, false, false, false, false, false},
        // boss rush: ends with its mission even with monsters alive, and then wins only on a clear field
        {2, false, false, true, true, true, false},
        {2, false, true, false, true, true, false},
        {2, false, false, false, true, true, true},
        {2, false, false, false, false, false, false},
        {2, true, false, false, true, true, false},
    };
    for (const EndCase& c : cases) {
        BattleModel& battle = scriptedBattle(c.mode);
        // No update runs before the checks, so this monster stays in the queue and does not move
        // onto the field.
        if (c.queued) battle.getMonsterGenerator()->addMonster(WALKER, 1300, 300, 10000, 1, 1, 0, 0);
        if (c.alive) spawn(WALKER, 1300, 300);
        if (c.wallDown) battle.getCastle()->setHp(0, 1000);
        mission_->finishedFlag = c.missionDone;
        EXPECT_EQ(battle.isFinished(), c.finished) << "mode " << c.mode << " wall down " << c.wallDown << " queued "
                                                   << c.queued << " alive " << c.alive << " mission " << c.missionDone;
        EXPECT_EQ(battle.isWin(), c.win) << "mode " << c.mode << " wall down " << c.wallDown << " queued " << c.queued
                                         << " alive " << c.alive << " mission " << c.missionDone;
        // The finished flag of a played-back battle ends it, never as a win.
        battle.setFinished(true);
        EXPECT_TRUE(battle.isFinished());
        EXPECT_FALSE(battle.isWin());
    }
}

TEST_F(BattleModelTest, TheOpponentsBattleNeverWins) {
    battle_ = std::make_unique<BattleModel>(1);
    auto mission = std::make_unique<ScriptedMission>();
    mission->finishedFlag = true;
    ASSERT_TRUE(battle_->initWithMission(1, StageMode::CHAMPIONSHIP, 3, std::move(mission), 0));
    // The mission is done and nothing was spawned, so the battle is over with no monster left and
    // the wall untouched, and it still must not count as won.
    EXPECT_TRUE(battle_->isFinished());
    EXPECT_FALSE(battle_->isWin());
}

TEST_F(BattleModelTest, TheResultIsProcessedOnceAndAFallenWallFreezesTheBattle) {
    BattleModel& battle = scriptedBattle();
    // With 15 points the wall survives the first blow with 5 left and falls to the second.
    battle.getCastle()->setHp(15, 1000);
    spawn(WALKER, 240, 300);
    int frames = 0;
    // The cap of 100 frames, 12.5 seconds of battle, keeps the test from hanging if the wall never
    // falls; the assertion after the loop then reports it.
    while (!battle.getCastle()->isCrash() && frames < 100) {
        battle.update(0.125f);
        ++frames;
    }
    ASSERT_TRUE(battle.getCastle()->isCrash());
    // Two blows of 10: the second, in the frame of the fall, still processes the result.
    EXPECT_EQ(mission_->processed, (std::vector<int>{0}));
    EXPECT_TRUE(battle.isResultProcessed());
    const float time = battle.getBattleTime();
    const int frameCount = battle.getTimeSeqId();
    // Without the freeze these steps would add 1.25 seconds and advance the frame count.
    step(10, 0.125f);
    EXPECT_FLOAT_EQ(battle.getBattleTime(), time);
    EXPECT_EQ(battle.getTimeSeqId(), frameCount);
    EXPECT_EQ(mission_->processed.size(), 1u);
}

TEST_F(BattleModelTest, AWonBattleIsProcessedInTheFrameItsLastMonsterLeaves) {
    BattleModel& battle = scriptedBattle();
    // The mission is done from the start, so the living monster alone keeps the battle open during
    // the first three steps.
    mission_->finishedFlag = true;
    MonsterModel& m = spawn(WALKER, 900, 300);
    step(3, 0.1f);
    EXPECT_TRUE(mission_->processed.empty());
    m.beHit(500, false);
    step(1, 0.1f);
    // The mission records one entry per processed result: 1 for this win, 0 for the fallen wall in
    // the test before.
    EXPECT_EQ(mission_->processed, (std::vector<int>{1}));
    EXPECT_EQ(battle.getData()->getKills(), 1);
    step(5, 0.1f);
    EXPECT_EQ(mission_->processed.size(), 1u);
}

TEST_F(BattleModelTest, SeedsAreSixtyFourBitAndTheManagerHoldsOnlyBattleZero) {
    // This seed needs 41 bits. Stored in 32 it would shrink to 0x456789ab and the comparison below
    // would fail.
    BattleModel& battle = scriptedBattle(0, 0x123456789abLL);
    EXPECT_EQ(RandomManager::getBattleSeed(0), 0x123456789abLL);
    EXPECT_FLOAT_EQ(battle.getStageTime(), 60000);
    EXPECT_EQ(BattleModelMgr::getInstance()->getBattle(1), nullptr);
    EXPECT_EQ(BattleModelMgr::getInstance()->getBattle(2), nullptr);
    // Indices outside the held battle, negative ones included, give a null pointer, so callers
    // have to check the result.
    EXPECT_EQ(BattleModelMgr::getInstance()->getBattle(-1), nullptr);
    EXPECT_FALSE(BattleModelMgr::getInstance()->init(StageMode::SURVIVAL, 1, 3));
    EXPECT_FALSE(BattleModelMgr::getInstance()->init(StageMode::CHAMPIONSHIP, 1, 3));
    // After the refused calls to init the manager holds no battle 0 either.
    EXPECT_EQ(BattleModelMgr::getInstance()->getBattle(0), nullptr);
}

TEST_F(BattleModelTest, AnUnloadedMissionRefusesTheBattle) {
    battle_ = std::make_unique<BattleModel>(0);
    auto mission = std::make_unique<ScriptedMission>();
    mission->loaded = false;
    // The mission's ownership moves into the call even when it fails, and afterwards the battle
    // exposes no mission at all.
    EXPECT_FALSE(battle_->initWithMission(1, 0, 3, std::move(mission), 0));
    EXPECT_EQ(battle_->getMission(), nullptr);
    battle_->update(0.1f);  // an unbuilt battle does nothing
    EXPECT_FLOAT_EQ(battle_->getBattleTime(), 0);
}

}  // namespace
}  // namespace battle_test

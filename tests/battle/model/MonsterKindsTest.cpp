/*
 * Runs the special monsters through their own behaviour: charges, leaps, bursts, blocks and the
 * change that comes below half hit points. Each test starts a battle, spawns a monster at a chosen
 * place and then either hits it directly or steps the battle until it reaches a given status or
 * phase. Results are read from the monster itself, from the bullets in flight and from the wall's
 * hit points. Since the outcome depends on elapsed battle time, the order of hits and steps
 * matters throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponTestKit.h"
#include "battle/model/BooterModel.h"
#include "battle/model/CowboyModel.h"
#include "battle/model/JavelinModel.h"
#include "battle/model/JixieModel.h"
#include "battle/model/JuliModel.h"
#include "battle/model/LavaTyrantModel.h"
#include "battle/model/MonsterBulletModelMgr.h"

namespace battle_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps the inherited battle_, so fightBattle or scriptedBattle has to come first.
class MonsterKindsTest : public WeaponBattleTest {
protected:
    // Steps the battle until the condition holds or the seconds are over; whether it held.
    template <typename Condition>
    bool runUntil(Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Tested before each frame, so a condition that already holds costs no time and the
            // battle stops in the very frame that fulfilled it. The last test after the loop
            // covers the final update.
            if (condition()) return true;
            battle_->update(kFrame);
        }
        return condition();
    }
    int wallHp() { return battle_->getCastle()->getHp(); }
};

TEST_F(MonsterKindsTest, TheFactoryGivesEachModelItsKind) {
    fightBattle();
    EXPECT_NE(dynamic_cast<JuliModel*>(&spawn(JULI, 1000, 300)), nullptr);
    EXPECT_NE(dynamic_cast<LavaTyrantModel*>(&spawn(LAVA_TYRANT, 1000, 300)), nullptr);
    EXPECT_NE(dynamic_cast<CowboyModel*>(&spawn(COWBOY, 1000, 300)), nullptr);
    EXPECT_NE(dynamic_cast<JixieModel*>(&spawn(JIXIE, 1000, 300)), nullptr);
    EXPECT_NE(dynamic_cast<BooterModel*>(&spawn(BOOTER, 1000, 300)), nullptr);
    EXPECT_NE(dynamic_cast<JavelinModel*>(&spawn(JAVELIN, 1000, 300)), nullptr);
    MonsterModel& walker = spawn(WALKER, 1000, 300);
    // typeid demands the plain base class; a dynamic_cast would accept the special kinds too.
    EXPECT_EQ(typeid(walker), typeid(MonsterModel));
}

TEST_F(MonsterKindsTest, TheBanelingBlowsItselfUpAsAKill) {
    fightBattle();
    RecordingMonsterListener listener;
    spawn(BANELING, 240, 400).setListener(&listener);
    const int before = wallHp();
    ASSERT_TRUE(runUntil([&] { return battle_->getMonsterModelMgr()->isClear(); }, 5));
    EXPECT_EQ(wallHp(), before - 60);
    EXPECT_EQ(listener.deaths, std::vector<bool>{false});
    // Nothing hit the monster, yet its own explosion is credited to the player as a kill with
    // coins.
    EXPECT_EQ(battle_->getData()->getKills(), 1);
    EXPECT_GE(battle_->getData()->getCoin(), 1);
}

TEST_F(MonsterKindsTest, TheBooterChargesOnTheHitThatTakesItBelowHalf) {
    fightBattle();
    MonsterModel& booter = spawn(BOOTER, 1000, 400);
    booter.beHit(200, false);  // 300 of 500: still above half
    EXPECT_EQ(booter.getRange(), 25);
    // The change comes with the hit that crosses half of 500: 300 is above 250, 240 is below.
    // Range, speed and attack kind are already new when beHit returns, before any frame has run.
    booter.beHit(60, false);  // 240: below half
    EXPECT_EQ(booter.getRange(), 30);
    EXPECT_EQ(booter.getMoveSpeed(), 350);
    EXPECT_EQ(booter.getAttackKind(), 0);
    EXPECT_EQ(booter.getStatus(), MonsterStatus::SKILL);
    ASSERT_TRUE(runUntil([&] { return booter.getStatus() == MonsterStatus::SKILL_ATTACK; }, 1));
    const float x = booter.getPosition().x;
    battle_->update(0.1f);
    // A speed of 350 covers 35 units in 0.1 s, which shows that the charge moves at the new speed.
    EXPECT_NEAR(booter.getPosition().x, x - 35, 0.01f);
}

TEST_F(MonsterKindsTest, TheJavelinThrowerTurnsToMeleeBelowHalf) {
    fightBattle();
    MonsterModel& javelin = spawn(JAVELIN, 1000, 400);
    EXPECT_EQ(javelin.getAttackKind(), 1);
    // Half of 120 is 60, so 61 points of damage are the least that leave it below half.
    javelin.beHit(61, false);  // 59 of 120
    EXPECT_EQ(javelin.getRange(), 50);
    EXPECT_EQ(javelin.getAttackKind(), 0);
    EXPECT_EQ(javelin.getMoveSpeed(), 70);
    // The melee shape brings its own sizes, and the scale of 1.2 has to be applied to them again.
    EXPECT_FLOAT_EQ(javelin.getBodySize().width, 52 * 1.2f);
    EXPECT_FLOAT_EQ(javelin.getHeadOffset().x, -38 * 1.2f);
}

TEST_F(MonsterKindsTest, TheWormBorrowsTheFattysRowWhenTheMissionHasOne) {
    fightBattle();
    MonsterModel& worm = spawn(WORM, 1000, 400);
    EXPECT_EQ(worm.getModelId(), 5);
    EXPECT_EQ(worm.getFullHp(), 135);  // 30 % of the fatty's 450
    EXPECT_EQ(worm.getStatus(), MonsterStatus::SPECIAL);
    EXPECT_FLOAT_EQ(worm.getBodySize().width, 150 * 1.2f);
    EXPECT_FLOAT_EQ(worm.getFlyHeight(), 7 * 1.2f);  // from the fatty's sprite data
    EXPECT_FLOAT_EQ(worm.getHeadOffset().x, 10 * 1.2f);
    // In a mission without a fatty it keeps its own row.
    battle_.reset();
    scriptedBattle();
    MonsterModel& own = spawn(WORM, 1000, 400);
    EXPECT_EQ(own.getFullHp(), 300);
    EXPECT_FLOAT_EQ(own.getFlyHeight(), 0);
}

TEST_F(MonsterKindsTest, TheGatlingFiresABurstOfFiveShotsPerAttack) {
    fightBattle();
    MonsterModel& gatling = spawn(GATLING, 600, 400);
    const int before = wallHp();
    ASSERT_TRUE(runUntil([&] { return gatling.getStatus() == MonsterStatus::ATTACK; }, 3));
    ASSERT_TRUE(runUntil([&] { return gatling.getStatus() != MonsterStatus::ATTACK; }, 2));
    // Some shots may have landed by the time the attack ends. Each takes 10 from the wall, so the
    // bullets in flight plus the damage divided by 10 give the shots fired: three flying and 20
    // damage make 5.
    EXPECT_EQ(
        battle_->getMonsterBulletModelMgr()->getBullets().size() + static_cast<std::size_t>(before - wallHp()) / 10,
        5u);
    // Let the last shots land before the total is taken: 5 * 10 = 50.
    ASSERT_TRUE(runUntil([&] { return battle_->getMonsterBulletModelMgr()->getBullets().empty(); }, 1));
    EXPECT_EQ(wallHp(), before - 50);
}

TEST_F(MonsterKindsTest, JuliRushesBrakingToAStopAtItsEdge) {
    fightBattle();
    auto& juli = static_cast<JuliModel&>(spawn(JULI, 600, 400));
    const float edge = 221 + 40;
    // 45 * 0.5 / 2 = 11.25 is the way covered while a speed of 45 falls evenly to zero in half a
    // second. The rush must therefore begin between 261 and 272.25.
    EXPECT_FLOAT_EQ(juli.getRushDistance(), 45 * 0.5f / 2);
    ASSERT_TRUE(runUntil([&] { return juli.getPhase() == JuliModel::RUSH_ATTACK; }, 10));
    EXPECT_LT(juli.getPosition().x, edge + juli.getRushDistance());
    EXPECT_GT(juli.getPosition().x, edge);
    ASSERT_TRUE(runUntil([&] { return juli.getPhase() == JuliModel::STAND; }, 3));
    EXPECT_NEAR(juli.getPosition().x, edge, 1.0f);
    // It started its rush within the rush distance, so little speed was left at the edge.
    EXPECT_LT(juli.getRushSpeed(), 45.0f / 4);
}

TEST_F(MonsterKindsTest, JuliLeapsBackBelowHalfThenGathersAndSpinsUntouchable) {
    fightBattle();
    auto& juli = static_cast<JuliModel&>(spawn(JULI, 600, 400));
    // A single hit large enough to leave less than half its hit points sets off the leap at once.
    juli.beHit(10001, false);
    EXPECT_EQ(juli.getPhase(), JuliModel::JUMP);
    EXPECT_EQ(juli.getStatus(), MonsterStatus::BEHIT);
    const int hp = juli.getHp();
    juli.beHit(500, false);
    // False reports that the skill did no damage. During the leap both ways of being hit have to
    // be refused.
    EXPECT_FALSE(juli.beHitBySkill(1, 500, 0, 1, 0));
    EXPECT_EQ(juli.getHp(), hp);
    ASSERT_TRUE(runUntil([&] { return juli.getPhase() == JuliModel::GATHER; }, 1));
    // The leap ends exactly on its target, not a frame's movement beside it.
    EXPECT_FLOAT_EQ(juli.getPosition().x, 1080);
    EXPECT_FLOAT_EQ(juli.getPosition().y, juli.getJumpDstY());
    ASSERT_TRUE(runUntil([&] { return juli.getPhase() == JuliModel::ROTATE; }, 2));
    EXPECT_EQ(juli.getStatus(), MonsterStatus::SKILL_ATTACK);
    juli.beHit(500, false);
    EXPECT_EQ(juli.getHp(), hp);
    // Spinning, it closes in on the wall and lands five hits, then it is stunned.
    const int before = wallHp();
    ASSERT_TRUE(runUntil([&] { return juli.getPhase() == JuliModel::STUN; }, 30));
    EXPECT_EQ(juli.getRotationHits(), 5);
    // Five hits of 120 take 600 from the wall; a sixth before the stun would show here.
    EXPECT_EQ(wallHp(), before - 5 * 120);
    ASSERT_TRUE(runUntil([&] { return juli.getPhase() == JuliModel::STAND; }, 2));
}

TEST_F(MonsterKindsTest, TheLavaTyrantJumpsAfterTenSecondsIntoAnUntouchableWindUpThenRushes) {
    fightBattle();
    // The boss strikes at the wall for more than ten seconds before it jumps, so the wall is made
    // strong enough to outlast that.
    battle_->getCastle()->setHp(100000, 100000);
    auto& lava = static_cast<LavaTyrantModel&>(spawn(LAVA_TYRANT, 280, 400));
    ASSERT_TRUE(runUntil([&] { return lava.getStatus() == MonsterStatus::SPECIAL; }, 15));
    EXPECT_GT(battle_->getBattleTime(), 10);
    // The timer starts again with the jump, or the next one would follow at once.
    EXPECT_FLOAT_EQ(lava.getJumpTimer(), 0);
    ASSERT_TRUE(runUntil([&] { return lava.getStatus() == MonsterStatus::SKILL; }, 1));
    EXPECT_FLOAT_EQ(lava.getPosition().x, 1080);
    const int hp = lava.getHp();
    lava.beHit(1000, false);
    EXPECT_EQ(lava.getHp(), hp);
    ASSERT_TRUE(runUntil([&] { return lava.isRush(); }, 2));
    const float x = lava.getPosition().x;
    battle_->update(0.1f);
    // The rush moves at five times the speed of 30: 150 a second, 15 units in 0.1 s.
    EXPECT_NEAR(lava.getPosition().x, x - 30 * 5 * 0.1f, 0.01f);
    // More than ten seconds without a block: the next skill hit is blocked without damage.
    EXPECT_FALSE(lava.beHitBySkill(1, 1000, 0, 1, 0));
    EXPECT_EQ(lava.getHp(), hp);
    EXPECT_EQ(lava.getStatus(), MonsterStatus::BLOCK);
    // While the block lasts, a second hit is turned away as well, although the ten seconds have
    // not passed again.
    EXPECT_FALSE(lava.beHitBySkill(1, 1000, 0, 1, 0));
    EXPECT_EQ(lava.getHp(), hp);
}

TEST_F(MonsterKindsTest, TheCowboyRoamsTheRightOfTheFieldFiringAtTheWall) {
    fightBattle(21);
    auto& cowboy = static_cast<CowboyModel&>(spawn(COWBOY, 1100, 400));
    const int before = wallHp();
    float leftmost = 1280;
    for (int i = 0; i < 20 * 60; ++i) {
        battle_->update(kFrame);
        leftmost = std::min(leftmost, cowboy.getPosition().x);
        // The target is checked in every frame because a new one may be drawn at any time. The
        // ranges are half open: x from 400 up to but not including 1200, y from 200 up to 640.
        const engine::Vec2 target = cowboy.getMoveTarget();
        ASSERT_GE(target.x, 400);
        ASSERT_LT(target.x, 1200);
        ASSERT_GE(target.y, 200);
        ASSERT_LT(target.y, 640);
    }
    // One unit of slack, since a step may carry the boss slightly past a target at 400.
    EXPECT_GE(leftmost, 399);
    EXPECT_LT(wallHp(), before);
    // Its first skill hit after ten seconds is blocked, and it slides along the hit.
    EXPECT_FALSE(cowboy.beHitBySkill(1, 1000, 0, 1, 1));
    EXPECT_EQ(cowboy.getStatus(), MonsterStatus::BLOCK);
    EXPECT_EQ(cowboy.getHp(), cowboy.getFullHp());
    battle_->update(0.1f);
    // The slide is held at the upper edge of the field.
    EXPECT_LE(cowboy.getPosition().y, 640);
}

TEST_F(MonsterKindsTest, TheJixiesChargeBreaksOnASkillHit) {
    fightBattle();
    auto& jixie = static_cast<JixieModel&>(spawn(JIXIE, 1000, 400));
    // Set by hand, so that the test need not wait for the boss to choose its charge.
    jixie.setStatus(MonsterStatus::SKILL);
    battle_->update(kFrame);
    // Unlike a block, the broken charge lets the hit through, which is why the answer is true.
    EXPECT_TRUE(jixie.beHitBySkill(1, 100, 0, 1, 0));
    EXPECT_EQ(jixie.getStatus(), MonsterStatus::BEHIT);
    // The planned action is dropped too, or the boss would carry on with the charge after its
    // reaction.
    EXPECT_EQ(jixie.getNextAction(), RoamingBossModel::NO_ACTION);
    // The broken boss stays in its hit reaction while above half hit points.
    for (int i = 0; i < 60; ++i) battle_->update(kFrame);
    EXPECT_EQ(jixie.getStatus(), MonsterStatus::BEHIT);
    // This takes it below half, and from there the reaction ends and it acts again.
    jixie.beHit(7000, false);
    for (int i = 0; i < 60; ++i) battle_->update(kFrame);
    EXPECT_NE(jixie.getStatus(), MonsterStatus::BEHIT);
}

TEST_F(MonsterKindsTest, TheJixiesBurstIsNineFifthShots) {
    fightBattle();
    auto& jixie = static_cast<JixieModel&>(spawn(JIXIE, 1000, 400));
    const int before = wallHp();
    ASSERT_TRUE(runUntil([&] { return jixie.getStatus() == MonsterStatus::ATTACK; }, 30));
    ASSERT_TRUE(runUntil([&] { return jixie.getStatus() != MonsterStatus::ATTACK; }, 3));
    // The count still stands after the attack has ended, so it can be read here.
    EXPECT_EQ(jixie.getBurstShots(), 9);
    // Shots still in flight have not reached the wall yet; only when they are gone does its loss
    // show all nine, 9 * 10 = 90.
    ASSERT_TRUE(runUntil([&] { return battle_->getMonsterBulletModelMgr()->getBullets().empty(); }, 2));
    EXPECT_EQ(wallHp(), before - 9 * 10);
}

}  // namespace
}  // namespace battle_test

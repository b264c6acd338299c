#include "battle/model/MonsterModel.h"

#include <gtest/gtest.h>

#include <climits>

#include "BattleTestKit.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/MonsterBulletLauncher.h"

namespace battle_test {
namespace {

class MonsterModelTest : public BattleTest {};

TEST_F(MonsterModelTest, TakesItsStatsFromTheRowScaledByTheRates) {
    MonsterModel& m = spawn(WALKER, 1300, 300, 2.5f, 1.5f);
    EXPECT_EQ(m.getSeqId(), 1);
    EXPECT_EQ(m.getHp(), 250);
    EXPECT_EQ(m.getFullHp(), 250);
    EXPECT_EQ(m.getAttackPower(), 15);
    EXPECT_FLOAT_EQ(m.getAttackInterval(), 1.0f);
    EXPECT_FLOAT_EQ(m.getBodyScale(), 1.2f);
    EXPECT_FLOAT_EQ(m.getBodySize().width, 96);
    EXPECT_FLOAT_EQ(m.getBodySize().height, 180);
    EXPECT_FLOAT_EQ(m.getHeadOffset().y, 180);
    EXPECT_FLOAT_EQ(m.getCenterOffset().y, 90);
    EXPECT_EQ(m.getStatus(), MonsterStatus::WALK);
    // No attack speed keeps the default interval instead of dividing by zero.
    MonsterModel& still = spawn(170, 1300, 300);
    EXPECT_FLOAT_EQ(still.getAttackInterval(), 3.0f);
    // Rates beyond the int range hold at its ends instead of overflowing.
    MonsterModel& huge = spawn(WALKER, 1300, 300, 1e30f, -1e30f);
    EXPECT_EQ(huge.getHp(), INT_MAX);
    EXPECT_EQ(huge.getAttackPower(), INT_MIN);
}

TEST_F(MonsterModelTest, WalksToTheWallWaitsAndAttacksOnItsInterval) {
    BattleModel& battle = scriptedBattle();
    MonsterModel& m = spawn(WALKER, 245, 300);  // stops below 221 + 20
    const int wallHp = battle.getCastle()->getHp();
    step(1, 0.125f);  // 245 - 5 = 240: in reach
    EXPECT_EQ(m.getStatus(), MonsterStatus::WAIT);
    // The interval (1 s) has not passed since the spawn.
    step(7, 0.125f);
    EXPECT_EQ(m.getStatus(), MonsterStatus::WAIT);
    step(1, 0.125f);  // 1.125 s since the spawn
    EXPECT_EQ(m.getStatus(), MonsterStatus::ATTACK);
    EXPECT_FLOAT_EQ(m.getTimeSinceAttack(), 0);
    step(3, 0.125f);  // 0.375 s into the attack: the hit lands after 0.4 s
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp);
    step(1, 0.125f);
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp - 10);
    step(3, 0.125f);  // past 0.8 s: back to waiting, one hit only
    EXPECT_EQ(m.getStatus(), MonsterStatus::WAIT);
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp - 10);
}

TEST_F(MonsterModelTest, AnAttackRateOfHalfDoublesTheAttack) {
    BattleModel& battle = scriptedBattle();
    MonsterModel& m = spawn(WALKER, 240, 300);
    m.getAtkSpdMgr()->addItem(5, 0.5f, 100, SpeedManager::CONSTANT);
    for (int i = 0; i < 20 && m.getStatus() != MonsterStatus::ATTACK; ++i) step(1, 0.11f);
    ASSERT_EQ(m.getStatus(), MonsterStatus::ATTACK);
    const int wallHp = battle.getCastle()->getHp();
    step(7, 0.11f);  // 0.77 s at half speed is 0.385 s of the animation: before the hit at 0.4 s
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp);
    step(1, 0.11f);
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp - 10);
}

TEST_F(MonsterModelTest, PushBackSlidesItsDistanceThenWalks) {
    MonsterModel& m = spawn(WALKER, 600, 300);
    EXPECT_TRUE(m.beHitBySkill(21, 10, 100, 1, 0));
    EXPECT_EQ(m.getStatus(), MonsterStatus::REPEL);
    step(8, 0.1f);
    EXPECT_NEAR(m.getPosition().x, 700, 0.01);
    step(1, 0.1f);
    EXPECT_EQ(m.getStatus(), MonsterStatus::WALK);
    // Pushed toward the wall from right of range + 225, it stops at that bound.
    MonsterModel& near = spawn(WALKER, 260, 300);
    near.beRepel(200, -1, 0);
    step(1, 0.1f);
    EXPECT_FLOAT_EQ(near.getPosition().x, 260);
    // Already left of the bound, the first push step puts it on the bound.
    MonsterModel& close = spawn(WALKER, 230, 300);
    close.beRepel(10, 1, 0);
    step(1, 0.01f);
    EXPECT_FLOAT_EQ(close.getPosition().x, 245);
    // A skill hit below 1 only damages.
    MonsterModel& other = spawn(WALKER, 900, 300);
    other.beHitBySkill(21, 10, 0.5f, 1, 0);
    EXPECT_EQ(other.getStatus(), MonsterStatus::WALK);
    EXPECT_EQ(other.getHp(), 90);
}

TEST_F(MonsterModelTest, TheDropReactionPlaysOnceOnTheHitThatCrossesHalf) {
    MonsterModel& m = spawn(DROPPER, 900, 300);
    RecordingMonsterListener listener;
    m.setListener(&listener);
    m.beHit(40, false);
    EXPECT_EQ(m.getStatus(), MonsterStatus::WALK);
    m.beHit(20, true);  // 60 -> 40: below half
    EXPECT_EQ(m.getStatus(), MonsterStatus::BEHIT);
    step(1, 0.4f);  // the reaction is over and hp is below half
    EXPECT_EQ(m.getStatus(), MonsterStatus::WALK);
    m.beHit(10, false);
    EXPECT_EQ(m.getStatus(), MonsterStatus::WALK);
    // A walker without the drop data never reacts.
    MonsterModel& plain = spawn(WALKER, 900, 300);
    plain.beHit(60, false);
    EXPECT_EQ(plain.getStatus(), MonsterStatus::WALK);
    ASSERT_EQ(listener.hits.size(), 3u);
    EXPECT_EQ(listener.hits[1], std::make_pair(20, true));
}

TEST_F(MonsterModelTest, AKillReportsTheFullDamageAndDiesOnce) {
    BattleModel& battle = scriptedBattle();
    battle.getBossBloodModel()->setFullHp(1000);
    MonsterModel& boss = spawn(BOSS, 900, 300, 1, 1, 1);
    RecordingMonsterListener listener;
    boss.setListener(&listener);
    boss.beHit(300, false);
    EXPECT_EQ(battle.getBossBloodModel()->getHp(), 700);
    boss.beHit(5000, true);
    EXPECT_TRUE(boss.isDead());
    EXPECT_EQ(battle.getBossBloodModel()->getHp(), 0);
    ASSERT_EQ(listener.hits.size(), 2u);
    EXPECT_EQ(listener.hits[1].first, 5000);
    boss.die(true);
    boss.beHit(10, false);
    boss.setStatus(MonsterStatus::WALK);
    EXPECT_EQ(listener.deaths.size(), 1u);
    EXPECT_EQ(listener.hits.size(), 2u);
    EXPECT_EQ(boss.getStatus(), MonsterStatus::DIE);
    // A drop monster killed across half ends dead within the call.
    MonsterModel& dropper = spawn(DROPPER, 900, 300);
    dropper.beHit(100, false);
    EXPECT_TRUE(dropper.isDead());
}

TEST_F(MonsterModelTest, TheAttackIntervalRunsWhileWalking) {
    MonsterModel& m = spawn(WALKER, 281, 300);  // 1 s of walking to reach 241
    step(10, 0.105f);
    // It reached the wall after 1.05 s, past its interval: it attacks at the next step.
    EXPECT_EQ(m.getStatus(), MonsterStatus::WAIT);
    step(1, 0.01f);
    EXPECT_EQ(m.getStatus(), MonsterStatus::ATTACK);
}

class RecordingLauncher final : public MonsterBulletLauncher {
public:
    struct Shot {
        int type, damage;
        float x, y;
    };
    std::vector<Shot> shots;
    int getTypeId(int modelId) override { return modelId + 1000; }
    void createBullet(int type, int damage, float x, float y) override { shots.push_back({type, damage, x, y}); }
};

TEST_F(MonsterModelTest, ARangedBlowFiresAMonsterBulletFromItsAttackOffset) {
    BattleModel& battle = scriptedBattle();
    MonsterModel& m = spawn(SHOOTER, 500, 300);  // range 300: in reach at once
    const int wallHp = battle.getCastle()->getHp();
    step(1, 0.1f);
    ASSERT_EQ(m.getStatus(), MonsterStatus::WAIT);
    step(16, 0.1f);  // the first blow flies as the battle's monster bullet and hits the wall
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp - 10);
    RecordingLauncher launcher;
    battle.setMonsterBulletLauncher(&launcher);
    m.hitDefender(-5, 0, 2);
    ASSERT_EQ(launcher.shots.size(), 1u);
    EXPECT_EQ(launcher.shots[0].type, 1160);
    EXPECT_EQ(launcher.shots[0].damage, 20);
    EXPECT_FLOAT_EQ(launcher.shots[0].x, 476);
    EXPECT_FLOAT_EQ(launcher.shots[0].y, 395);
    battle.setMonsterBulletLauncher(nullptr);
}

TEST_F(MonsterModelTest, CollisionBoxIncludesItsEdges) {
    MonsterModel& m = spawn(WALKER, 600, 300);  // 96 x 180 about x 600 from y 300
    EXPECT_TRUE(m.isCollision(552, 300));
    EXPECT_TRUE(m.isCollision(648, 480));
    EXPECT_FALSE(m.isCollision(649, 400));
    EXPECT_FALSE(m.isCollision(600, 299));
}

}  // namespace
}  // namespace battle_test

/*
 * Runs towers built from the equipped slots against spawned monsters and checks targeting,
 * turning, timing and hits. The fixture equips the slots, starts the battle and hooks one
 * recording listener to the lower tower, whose ordered calls are the main evidence. Timing tests
 * step the tower alone, so that monsters stay in place and dead ones stay listed, while the ice
 * tower test steps the whole battle because its bomb has to fly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponTestKit.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/LightningTowerModel.h"
#include "battle/model/SnipeTowerModel.h"
#include "battle/model/TowerListener.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"

namespace battle_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stores the callbacks as words in one list, so a test can check their order as well as their
// number.
class RecordingTowerListener final : public TowerListener {
public:
    std::vector<std::string> calls;
    void onShoot() override { calls.push_back("shoot"); }
    void onAttackAnimation() override { calls.push_back("animation"); }
    void onLockTarget() override { calls.push_back("lock"); }
    void onLostTarget() override { calls.push_back("lost"); }
};

class TowerModelTest : public WeaponBattleTest {
protected:
    // The tower of the weapon in the lower slot, with the upper slot holding the other one.
    TowerModel& towerWith(int lower, int upper = 0) {
        // Slots 2 and 3 become getTower(0) and getTower(1). They must be filled before fightBattle
        // builds the towers; an upper of 0 leaves slot 3 empty, as SetUp left it.
        equip(2, lower);
        if (upper != 0) equip(3, upper);
        fightBattle();
        TowerModel* tower = battle_->getWeaponModelMgr()->getTower(0);
        EXPECT_NE(tower, nullptr);
        tower->setListener(&listener_);
        return *tower;
    }
    // Steps this tower only, at 60 frames a second, so 60 frames count as one second of its
    // timers.
    void run(TowerModel& tower, int frames) {
        for (int i = 0; i < frames; ++i) tower.update(kFrame);
    }
    RecordingTowerListener listener_;
};

TEST_F(TowerModelTest, EachKindPicksItsTargetAndKeepsItUntilItLeaves) {
    TowerModel& grenade = towerWith(22, 21);
    TowerModel& sniper = *battle_->getWeaponModelMgr()->getTower(1);
    MonsterModel& strong = spawn(TANK, 700, 400);
    MonsterModel& near = spawn(WALKER, 400, 350);
    // The two rules must disagree here: the grenade tower takes the nearer walker, the sniper the
    // tank 300 farther to the right.
    grenade.chooseTarget();
    sniper.chooseTarget();
    EXPECT_EQ(grenade.getTargetId(), near.getSeqId());
    EXPECT_EQ(sniper.getTargetId(), strong.getSeqId());
    // A nearer newcomer does not take the target away.
    spawn(WALKER, 300, 330);
    grenade.chooseTarget();
    EXPECT_EQ(grenade.getTargetId(), near.getSeqId());
    // Once the target has left the manager the nearest is chosen anew.
    const int nearId = near.getSeqId();
    near.beHit(1000, false);
    // This update drops the dead walker from the manager, after which near may no longer refer to
    // a monster; that is why its id was copied.
    battle_->getMonsterModelMgr()->update(kFrame);
    grenade.chooseTarget();
    EXPECT_NE(grenade.getTargetId(), nearId);
    EXPECT_NE(grenade.getTargetId(), -1);
    EXPECT_FALSE(grenade.isAttacking());
}

TEST_F(TowerModelTest, WithoutTargetATowerWaitsThenAnimatesAtOnceAndShootsWhenAimed) {
    TowerModel& tower = towerWith(22);
    EXPECT_NEAR(tower.getAttackInterval(), 1.0f / 0.7f, 1e-5f);
    // 180 frames are 3 s, more than two intervals of 1000 / 700 = 1.43 s. The waiting time is
    // therefore used up, and the first frame with a target starts the animation.
    run(tower, 180);
    EXPECT_TRUE(listener_.calls.empty());
    EXPECT_FLOAT_EQ(tower.getAngle(), 0);
    spawn(TANK, 600, 600);  // above the tower: it must turn up
    tower.update(kFrame);
    ASSERT_EQ(listener_.calls, std::vector<std::string>{"animation"});
    EXPECT_FALSE(tower.isAimed());
    int frames = 1;
    // The limit of 120 frames turns a tower that never gets aimed into a failed assertion instead
    // of an endless loop.
    while (listener_.calls.size() < 2 && frames < 120) {
        tower.update(kFrame);
        ++frames;
    }
    ASSERT_EQ(listener_.calls.size(), 2u);
    EXPECT_EQ(listener_.calls[1], "shoot");
    EXPECT_TRUE(tower.isAimed());
    EXPECT_GT(frames, 2);
    // The grenade is on its way to the monster's feet.
    ASSERT_EQ(battle_->getBulletModelMgr()->getBullets().size(), 1u);
}

TEST_F(TowerModelTest, TheSniperLocksForTwoSecondsThenHitsWithItsBarePower) {
    TowerModel& tower = towerWith(21);
    auto& sniper = static_cast<SnipeTowerModel&>(tower);
    RecordingMonsterListener hits;
    spawn(TANK, 700, 400).setListener(&hits);
    tower.update(kFrame);
    EXPECT_TRUE(sniper.isLocking());
    EXPECT_EQ(listener_.calls, std::vector<std::string>{"lock"});
    // The lock began in the first frame, so 119 more make 1.98 s and must not hit. Two further
    // frames reach 2.02 s, which leaves room for rounding in the summed frame times.
    run(tower, 119);
    EXPECT_TRUE(hits.hits.empty());
    run(tower, 2);
    ASSERT_EQ(hits.hits.size(), 1u);
    EXPECT_EQ(hits.hits[0].first, SNIPER_POWER);
    EXPECT_EQ(listener_.calls.back(), "shoot");
    EXPECT_EQ(tower.getTargetId(), -1);
}

TEST_F(TowerModelTest, TheSniperLosesAMonsterThatDiesDuringTheLock) {
    TowerModel& tower = towerWith(21);
    MonsterModel& target = spawn(TANK, 700, 400);
    tower.update(kFrame);
    run(tower, 30);
    target.beHit(1000000, false);  // dead, still listed until the monsters' next step
    // The lock has to notice the death itself, since the monster can still be found by its id.
    tower.update(kFrame);
    EXPECT_EQ(listener_.calls, (std::vector<std::string>{"lock", "lost"}));
    EXPECT_FALSE(static_cast<SnipeTowerModel&>(tower).isLocking());
}

TEST_F(TowerModelTest, TheIceTowersBombFreezesItsTarget) {
    TowerModel& tower = towerWith(23);
    RecordingMonsterListener hits;
    MonsterModel& target = spawn(TANK, 500, 300);
    target.setListener(&hits);
    // Stops at the first hit, so the freeze is checked in the frame that applied it. The limit of
    // 4 s covers the interval of 1000 / 600 = 1.67 s and the flight.
    for (int i = 0; i < 240 && hits.hits.empty(); ++i) battle_->update(kFrame);
    ASSERT_EQ(hits.hits.size(), 1u);
    EXPECT_EQ(hits.hits[0].first, ICE_POWER);
    EXPECT_TRUE(target.getDebuffContainer()->hasDebuff(0));
    EXPECT_EQ(tower.getWeaponId(), 23);
}

TEST_F(TowerModelTest, LightningStrikesALoneMonsterForEveryStrikeAndParalysesIt) {
    TowerModel& tower = towerWith(24);
    auto& lightning = static_cast<LightningTowerModel&>(tower);
    ASSERT_EQ(lightning.getTargetCount(), 3);
    RecordingMonsterListener hits;
    MonsterModel& target = spawn(TANK, 600, 400);
    target.setListener(&hits);
    // The animation starts one second before the shot.
    run(tower, 25);
    EXPECT_TRUE(listener_.calls.empty());
    tower.update(kFrame);  // 0.433 s: the interval of 1.43 s ends within a second
    EXPECT_EQ(listener_.calls, std::vector<std::string>{"animation"});
    // 84 frames in all are 1.40 s, just short of the 1.43 s interval; the next three reach 1.45 s.
    run(tower, 58);
    EXPECT_TRUE(hits.hits.empty());
    run(tower, 3);
    // With a single monster in reach all three strikes land on it, each with a third of the power.
    ASSERT_EQ(hits.hits.size(), 3u);
    for (const auto& hit : hits.hits) EXPECT_EQ(hit.first, LIGHTNING_POWER / 3);
    EXPECT_TRUE(target.getDebuffContainer()->hasDebuff(1));
    EXPECT_EQ(listener_.calls.back(), "shoot");
    EXPECT_TRUE(lightning.getTargetIds().empty());
}

TEST_F(TowerModelTest, ALightningStrikeThatKillsParalysesNoOne) {
    TowerModel& tower = towerWith(24);
    MonsterModel& weak = spawn(WALKER, 600, 400, 0.15f);  // 15 hit points
    // 90 frames are 1.5 s, past the first shot at 1.43 s.
    run(tower, 90);
    EXPECT_TRUE(weak.isDead());
    EXPECT_FALSE(weak.getDebuffContainer()->hasDebuff(1));
}

}  // namespace
}  // namespace battle_test

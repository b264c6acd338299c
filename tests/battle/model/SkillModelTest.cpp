// Skills: readiness and charges, the stage table, the manager's lists and casts, and each kind's
// strikes on a fixed set of monsters.

#include <cmath>

#include "WeaponTestKit.h"
#include "battle/model/AircraftBombardModel.h"
#include "battle/model/AreaStrikeModel.h"
#include "battle/model/BarbedWallModel.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/CannonModel.h"
#include "battle/model/LaserBeamModel.h"
#include "battle/model/MonsterStatus.h"
#include "battle/model/RocketBarrageModel.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/model/WeaponModelMgr.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"

namespace battle_test {
namespace {

TEST(SkillDataModelTest, ChargesAndCooldown) {
    SkillDataModel data(11, 100, 10.0f, 2, 0);
    int readyAt[3] = {-1, -1, -1};
    int casts = 0;
    // Quarters of a second add up exactly in binary, so the update counts below are exact: 200 of
    // them make 50 s.
    for (int quarter = 1; quarter <= 200; ++quarter) {
        data.update(0.25f);
        if (data.isCooldown() && casts < 3) {
            readyAt[casts++] = quarter;
            if (data.getNum() > 0) data.cast();
        }
    }
    // Ready just after 10 s, again 10 s after the first cast, never after the second.
    EXPECT_EQ(readyAt[0], 41);
    // The cast restarts the wait: 41 updates after the first cast at 41 gives 82.
    EXPECT_EQ(readyAt[1], 82);
    EXPECT_EQ(readyAt[2], -1);
    EXPECT_EQ(data.getNum(), 0);
    // After the second cast 118 more updates ran, yet the cooldown still reads 0 because no charge
    // is left to wait for.
    EXPECT_FLOAT_EQ(data.getCooldown(), 0.0f);

    // Without charges the skill is not ready even though it has no waiting time.
    SkillDataModel none(0, 10, 0.0f, 0, 0);
    none.update(1.0f);
    EXPECT_FALSE(none.isCooldown());
    SkillDataModel three(0, 10, 0.0f, 3, 0);
    // Even a zero duration needs one update before the first cast, because the elapsed time has to
    // exceed the duration.
    EXPECT_FALSE(three.isCooldown());
    for (int i = 0; i < 3; ++i) {
        three.update(1.0f / 60.0f);
        ASSERT_TRUE(three.isCooldown()) << i;
        three.cast();
    }
    three.update(1.0f);
    EXPECT_FALSE(three.isCooldown());
}

TEST(SkillDataModelTest, TheStageTable) {
    // The last digit of an item is its stage and the rest is the skill id: 112 is stage 2 of skill
    // 11. The param feeds a different number per skill: the unit count for 211 (7 gives 7 units),
    // the keep time for 121 (5 gives 5 s), and neither for 110. The unknown item 999 falls back to
    // one unit with aim type 0.
    const struct {
        int item;
        int param;
        int units, aimType, aimRange, range;
        float keep;
    } cases[] = {
        {110, 4, 1, 2, 150, 150, 0}, {112, 4, 5, 2, 270, 150, 0}, {121, 5, 2, 6, 320, 240, 5},
        {132, 4, 3, 5, 690, 230, 0}, {141, 3, 2, 1, 275, 110, 3}, {211, 7, 7, 2, 150, 110, 0},
        {222, 2, 3, 5, 450, 150, 2}, {231, 2, 3, 4, 300, 150, 2}, {242, 1, 9, 5, 1060, 150, 1},
        {999, 4, 1, 0, 150, 110, 0},
    };
    for (const auto& c : cases) {
        SkillDataModel data(c.item / 10, 100, 1.0f, 1, c.param);
        // The constructor takes the id without the stage, initParam the whole item id; passing 11
        // here instead of 112 would look up the wrong entry.
        data.initParam(c.item);
        EXPECT_EQ(data.getUnitCount(), c.units) << c.item;
        EXPECT_EQ(data.getAimType(), c.aimType) << c.item;
        EXPECT_EQ(data.getAimRange(), c.aimRange) << c.item;
        EXPECT_EQ(data.getRange(), c.range) << c.item;
        EXPECT_FLOAT_EQ(data.getKeepTime(), c.keep) << c.item;
    }
}

class SkillTest : public WeaponBattleTest {
protected:
    // A data of the skill with the stage's numbers.
    static SkillDataModel dataOf(int itemId, int power, int param = 0) {
        SkillDataModel data(itemId / 10, power, 0.0f, 1, param);
        data.initParam(itemId);
        return data;
    }
    // Goes straight to createModel, so the readiness check that makes the manager's cast return
    // null does not apply, and data that was never updated still gives a skill. The test owns the
    // result; the tests declare the data before the skill, so the data outlives it.
    std::unique_ptr<SkillModel> castAt(int id, float x, float y, const SkillDataModel& data) {
        return battle_->getSkillModelMgr()->createModel(id, x, y, &data);
    }
    // Steps the skill alone (the monsters stand) until it finishes or the time runs out.
    static float runToEnd(SkillModel& skill, float dt, float limit) {
        // The limit keeps a skill that never finishes from hanging the run, so tests that care
        // about the end check isFinished afterwards.
        float t = 0;
        while (!skill.isFinished() && t < limit) {
            skill.update(dt);
            t += dt;
        }
        return t;
    }
};

// Slots 0 and 1 hold cannons and slot 2 a tower. Every equipped id is listed, but only the cannon
// in use is active beside the tower.
TEST_F(SkillTest, TheManagerOffersTheCannonInUseAndTheTowers) {
    equip(0, 11);
    equip(1, 13);
    equip(2, 21);
    equip(3, 0);
    fightBattle();
    SkillModelMgr* skills = battle_->getSkillModelMgr();
    EXPECT_EQ(skills->getSkillIds(), (std::vector<int>{11, 13, 21}));
    EXPECT_EQ(skills->getActiveSkillIds(), (std::vector<int>{11, 21}));
    // Id 0 has data although no slot holds it: it is the special skill. The empty slot 3 adds no
    // entry to the id list.
    ASSERT_NE(skills->getData(0), nullptr);
    EXPECT_EQ(skills->getData(12), nullptr);
    skills->onWeaponChanged(true);
    EXPECT_EQ(skills->getActiveSkillIds(), (std::vector<int>{13, 21}));
    // The argument names the cannon rather than toggling it, so a repeated call keeps 13 active.
    skills->onWeaponChanged(true);
    EXPECT_EQ(skills->getActiveSkillIds(), (std::vector<int>{13, 21}));
    EXPECT_EQ(skills->cast(12, 10, 10), nullptr);
}

TEST_F(SkillTest, ACastIsRecordedAndTheSpecialSkillSpendsAChargeOnlyWhenItHappens) {
    equip(0, 11);
    // updateMaterial takes a change, not a total, so passing 1 minus the current stock leaves
    // exactly one bomb: a stock of 5 gets -4.
    GameDataMgr::getInst(0)->updateMaterial(GameConstants::MATERIAL_AIR_BOMB,
                                            1 - GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_AIR_BOMB),
                                            0);
    fightBattle();
    BattleReplayModel recording;
    recording.init(1, 1, true);
    battle_->setReplay(&recording);
    SkillModelMgr* skills = battle_->getSkillModelMgr();
    SkillDataModel* grenade = skills->getData(11);
    ASSERT_NE(grenade, nullptr);
    // One charge and half a second of waiting make the grenade ready within the 60 steps below.
    grenade->setNum(1);
    grenade->setDuration(0.5f);
    EXPECT_EQ(skills->cast(11, 700, 400), nullptr) << "not ready";
    EXPECT_EQ(skills->castSpecialSkill(), nullptr) << "not ready before the first update";
    // The refused special skill must leave the bomb in stock; spending it before the readiness
    // check would lose it for nothing.
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_AIR_BOMB), 1);
    // Sixty steps of 1/60 s make one second, which gives the 1000 ms expected in the recording.
    step(60, 1.0f / 60.0f);
    ASSERT_NE(skills->cast(11, 700, 400), nullptr);
    ASSERT_NE(skills->castSpecialSkill(), nullptr);
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_AIR_BOMB), 0);
    EXPECT_TRUE(battle_->getData()->isUseSpecialSkill());
    step(1, 1.0f / 60.0f);
    EXPECT_EQ(skills->castSpecialSkill(), nullptr) << "no charge left";
    EXPECT_EQ(GameDataMgr::getInst(0)->getMaterial(GameConstants::MATERIAL_AIR_BOMB), 0);
    // Two entries for the two casts that happened: the three refused calls left no trace, so a
    // replay will not repeat them.
    ASSERT_EQ(recording.getSkillCastRecord().size(), 2u);
    EXPECT_EQ(recording.getSkillCastRecord()[0].id, 11);
    EXPECT_EQ(recording.getSkillCastRecord()[0].ms, 1000);
    EXPECT_EQ(recording.getSkillCastRecord()[0].x, 700);
    EXPECT_EQ(recording.getSkillCastRecord()[1].id, 0);
    EXPECT_EQ(recording.getUseNuclearTime(), 1000);
    // The recording is a local object, so the battle has to let go of it before the test returns.
    battle_->setReplay(nullptr);
}

TEST_F(SkillTest, GrenadesFallOnACircleAndExplodeLater) {
    fightBattle();
    MonsterModel& near = spawn(TANK, 825, 400);
    MonsterModel& far = spawn(TANK, 1100, 400);
    const SkillDataModel data = dataOf(111, 50);
    auto skill = castAt(11, 700, 400, data);
    auto* strike = static_cast<AreaStrikeModel*>(skill.get());
    const auto& points = strike->getDropPoints();
    ASSERT_EQ(points.size(), 3u);
    // Three points 120 from the aim, a third of a turn apart, dropped 0.1 s after each other. The
    // second lies at x 700 - 60 = 640 and y 400 + 103.92.
    const float expected[3][3] = {{820, 400, 0}, {640, 503.92f, 0.1f}, {640, 296.08f, 0.2f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(points[i].x, expected[i][0], 0.01f) << i;
        EXPECT_NEAR(points[i].y, expected[i][1], 0.01f) << i;
        EXPECT_FLOAT_EQ(points[i].delay, expected[i][2]) << i;
    }
    const int full = near.getHp();
    float t = 0;
    // Small steps measure the moment of the first damage, and stopping there means that only the
    // first grenade has counted: one hit of 50.
    while (near.getHp() == full && t < 2) {
        skill->update(0.01f);
        t += 0.01f;
    }
    EXPECT_NEAR(t, 0.81f, 0.015f) << "dropped at once, exploded 0.8 s later";
    EXPECT_EQ(full - near.getHp(), 50);
    runToEnd(*skill, 0.01f, 3);
    EXPECT_TRUE(skill->isFinished());
    // The far monster stands 280 from the closest drop point.
    EXPECT_EQ(far.getHp(), far.getFullHp());
}

TEST_F(SkillTest, HeavyBombsHitFullHeightBandsAndPushFarBack) {
    fightBattle();
    const SkillDataModel data = dataOf(132, 80);  // three bombs 230 apart at 470, 700, 930
    MonsterModel& high = spawn(TANK, 584, 620);   // within 115 of 470
    // Directly in line with the third bomb but 190 below the row. Like the monster 220 above it,
    // it is hit because only the x distance counts.
    MonsterModel& low = spawn(TANK, 930, 210);
    MonsterModel& between = spawn(TANK, 815, 400);  // 115 from both 700 and 930
    auto skill = castAt(13, 700, 400, data);
    runToEnd(*skill, 0.05f, 5);
    EXPECT_EQ(high.getFullHp() - high.getHp(), 80);
    EXPECT_EQ(low.getFullHp() - low.getHp(), 80);
    // Half the range of 230 is 115, and the test is strict: a distance of exactly 115 is a miss on
    // both sides.
    EXPECT_EQ(between.getHp(), between.getFullHp());
    // Only the skill is stepped, so the monster has not played out its push and still shows the
    // status.
    EXPECT_EQ(high.getStatus(), MonsterStatus::REPEL);
}

TEST_F(SkillTest, LightningInAColumnHitsAndParalysesEachTime) {
    fightBattle();
    const SkillDataModel data = dataOf(241, 30, 2);  // three strikes 195 apart in a column
    MonsterModel& standing = spawn(TANK, 705, 400);
    MonsterModel& aside = spawn(TANK, 900, 400);
    auto skill = castAt(24, 700, 400, data);
    runToEnd(*skill, 0.05f, 5);
    // 3 x 30 = 90: strikes above and below the monster count in full, because the distance in y
    // does not matter here.
    EXPECT_EQ(standing.getFullHp() - standing.getHp(), 90) << "all three strikes share its x";
    EXPECT_TRUE(standing.getDebuffContainer()->hasDebuff(1));
    EXPECT_EQ(aside.getHp(), aside.getFullHp());
}

TEST_F(SkillTest, LiquidNitrogenInARowHitsAndFreezesNearItsPoints) {
    fightBattle();
    // The points are x 400, 700 and 1000, so the left and right monsters are each 20 off in x from
    // one point and take a single hit of 25.
    const SkillDataModel data = dataOf(231, 25, 2);  // three strikes 300 apart in a row
    MonsterModel& left = spawn(TANK, 420, 400);
    MonsterModel& gap = spawn(TANK, 850, 400);
    MonsterModel& right = spawn(TANK, 980, 420);
    auto skill = castAt(23, 700, 400, data);
    runToEnd(*skill, 0.05f, 5);
    EXPECT_EQ(left.getFullHp() - left.getHp(), 25);
    EXPECT_TRUE(left.getDebuffContainer()->hasDebuff(0));
    EXPECT_EQ(right.getFullHp() - right.getHp(), 25);
    EXPECT_EQ(gap.getHp(), gap.getFullHp()) << "150 from both points: outside";
    EXPECT_FALSE(gap.getDebuffContainer()->hasDebuff(0));
}

TEST_F(SkillTest, NineUnitGridsAreDoneAfterTheirLastDrop) {
    fightBattle();
    const struct {
        int id;
        int item;
        // The ninth drop waits for eight gaps: 8 x 0.2 s = 1.6 s for skill 23 and 8 x 0.1 s = 0.8
        // s for skill 24.
        float doneAt;
    } cases[] = {{23, 232, 1.6f}, {24, 242, 0.8f}};
    for (const auto& c : cases) {
        const SkillDataModel data = dataOf(c.item, 10, 1);
        auto skill = castAt(c.id, 700, 400, data);
        auto* strike = static_cast<AreaStrikeModel*>(skill.get());
        ASSERT_EQ(strike->getDropPoints().size(), 9u);
        // The grid runs from the upper left point to the lower right one, 300 apart in x and 195
        // in y, centred on the aim.
        EXPECT_FLOAT_EQ(strike->getDropPoints()[0].x, 700 - 300) << c.id;
        EXPECT_FLOAT_EQ(strike->getDropPoints()[0].y, 400 + 195) << c.id;
        EXPECT_FLOAT_EQ(strike->getDropPoints()[8].x, 700 + 300) << c.id;
        EXPECT_FLOAT_EQ(strike->getDropPoints()[8].y, 400 - 195) << c.id;
        float t = 0;
        // isDone marks the last drop and is watched instead of isFinished, which the other tests
        // use to run a skill to its end.
        while (!skill->isDone() && t < 3) {
            skill->update(0.01f);
            t += 0.01f;
        }
        EXPECT_NEAR(t, c.doneAt, 0.015f) << c.id;
    }
}

TEST_F(SkillTest, NapalmBurnsEveryFifthOfASecondForItsKeepTime) {
    fightBattle();
    const SkillDataModel data = dataOf(220, 100, 3);
    MonsterModel& burning = spawn(TANK, 710, 400);
    RecordingMonsterListener listener;
    burning.setListener(&listener);
    auto skill = castAt(22, 700, 400, data);
    runToEnd(*skill, 0.01f, 6);
    // The listener is a local object while the monster belongs to the battle, so it is detached
    // before it goes out of scope.
    burning.setListener(nullptr);
    int burns = 0;
    for (const auto& hit : listener.hits)
        if (hit.first == 0) ++burns;
    // A keep time of 3 s with a burn every 0.2 s gives 15; one more is allowed because summed
    // float steps can fall on either side of the last one. Burns are told apart by reporting 0
    // damage.
    EXPECT_GE(burns, 15);
    EXPECT_LE(burns, 16);
    EXPECT_TRUE(burning.getDebuffContainer()->hasDebuff(2));
}

TEST_F(SkillTest, TheBlastWaveHitsEveryMonsterOnce) {
    fightBattle();
    SkillDataModel data(0, 200, 0, 1, 0);
    // The range is set by hand because this data does not go through initParam.
    data.setRange(200);
    MonsterModel& close = spawn(TANK, 700, 300);
    MonsterModel& distant = spawn(TANK, 1200, 500);
    RecordingMonsterListener closeHits, distantHits;
    close.setListener(&closeHits);
    distant.setListener(&distantHits);
    auto skill = castAt(0, 10, 10, data);
    auto* aircraft = static_cast<AircraftBombardModel*>(skill.get());
    float t = 0, closeAt = -1, distantAt = -1;
    bool shadowSeen = false;
    while (!skill->isFinished() && t < 5) {
        skill->update(0.01f);
        t += 0.01f;
        shadowSeen = shadowSeen || aircraft->isShadowVisible();
        // Only the first hit sets the time; the hit counts below show that no second one follows.
        if (closeAt < 0 && !closeHits.hits.empty()) closeAt = t;
        if (distantAt < 0 && !distantHits.hits.empty()) distantAt = t;
        if (!skill->getUnits().empty()) {
            // The plane goes for a fixed point, whatever position was passed to the cast, here
            // (10, 10).
            EXPECT_FLOAT_EQ(skill->getUnits()[0]->getDest().x, 640);
            EXPECT_FLOAT_EQ(skill->getUnits()[0]->getDest().y, 420);
        }
    }
    close.setListener(nullptr);
    distant.setListener(nullptr);
    EXPECT_TRUE(shadowSeen);
    EXPECT_FALSE(aircraft->isShadowVisible());
    EXPECT_EQ(closeHits.hits.size(), 1u);
    EXPECT_EQ(distantHits.hits.size(), 1u);
    // The monsters stand about 134 and 566 from the blast at (640, 420), so the wave needs 0.38 s
    // for the 432 between them. It also reaches well past the range of 200.
    EXPECT_NEAR(distantAt - closeAt, 0.38f, 0.03f);
    EXPECT_EQ(close.getFullHp() - close.getHp(), 200);
}

TEST_F(SkillTest, RocketsShareTheTargetsInTurn) {
    equip(2, 21);
    fightBattle();
    // The param of 10 becomes the number of rockets.
    SkillDataModel data(21, 20, 0, 1, 10);
    data.initParam(210);
    MonsterModel* monsters[3] = {&spawn(TANK, 1000, 400), &spawn(TANK, 1050, 420), &spawn(TANK, 1020, 380)};
    auto skill = castAt(21, 1020, 400, data);
    std::map<int, int> perTarget;
    for (int id : skill->getTargets()) ++perTarget[id];
    ASSERT_EQ(skill->getTargets().size(), 10u);
    // Ten rockets dealt out in turn over three targets give 4, 3 and 3.
    EXPECT_EQ(perTarget[monsters[0]->getSeqId()], 4);
    EXPECT_EQ(perTarget[monsters[1]->getSeqId()], 3);
    EXPECT_EQ(perTarget[monsters[2]->getSeqId()], 3);
    runToEnd(*skill, 0.02f, 10);
    EXPECT_TRUE(skill->isFinished());
    int damage = 0;
    for (MonsterModel* m : monsters) damage += m->getFullHp() - m->getHp();
    // 10 x 20 = 200: each rocket hurts only its own target, although the monsters stand within 54
    // of each other.
    EXPECT_EQ(damage, 200);

    // The monsters are some 700 away from this aim, so there is nothing to shoot at and the skill
    // ends on its first update instead of waiting for rockets.
    auto empty = castAt(21, 300, 300, data);
    EXPECT_TRUE(empty->getTargets().empty());
    empty->update(0.02f);
    EXPECT_TRUE(empty->isFinished());
}

TEST_F(SkillTest, TheLaserGathersTicksAndFades) {
    equip(0, 11);
    fightBattle();
    SkillDataModel data(14, 100, 0, 1, 3);
    data.initParam(140);
    CannonModel* cannon = battle_->getWeaponModelMgr()->getCannon(0);
    ASSERT_NE(cannon, nullptr);
    // At angle 0 the beam runs along x, so a head level with the muzzle lies on its axis. The
    // position passed to castAt plays no part.
    cannon->setAngle(0);
    const engine::Vec2 muzzle = cannon->muzzle();
    // The beam finds monsters by their heads, 150 above their feet.
    MonsterModel& onLine = spawn(TANK, muzzle.x + 150, muzzle.y - 150);
    auto skill = castAt(14, 0, 0, data);
    skill->update(0.01f);
    ASSERT_EQ(skill->getUnits().size(), 1u);
    // The skill owns the unit, so this pointer is good only while the unit list still holds it.
    auto* beam = static_cast<LaserBeamUnitModel*>(skill->getUnits()[0].get());
    EXPECT_FLOAT_EQ(beam->getScaleY(), 1.3f);
    float t = 0.01f, firingAt = -1, fadingAt = -1;
    while (!skill->isFinished() && t < 6) {
        // The status is read before and after the update to catch the very step in which it
        // changes.
        const int before = beam->getStatus();
        skill->update(0.01f);
        t += 0.01f;
        // Once the list is empty the beam is gone, and reading its status would touch freed
        // memory.
        if (skill->getUnits().empty()) break;
        if (before == 1 && beam->getStatus() == 2) firingAt = t;
        if (before == 2 && beam->getStatus() == 3) fadingAt = t;
    }
    // The first update creates the beam, so the phases count from 0.01 s: 0.6 s of gathering, 3 s
    // of firing taken from the param, then 0.4 s of fading.
    EXPECT_NEAR(firingAt, 0.61f, 0.015f);
    EXPECT_NEAR(fadingAt, 3.61f, 0.015f);
    EXPECT_NEAR(t, 4.01f, 0.03f);
    // A tick deals 10, a tenth of the power of 100, so the damage lost divided by 10 counts the
    // ticks: about 30 in 3 s.
    const int ticks = (onLine.getFullHp() - onLine.getHp()) / 10;
    EXPECT_GE(ticks, 29);
    EXPECT_LE(ticks, 31);
}

TEST_F(SkillTest, BarbedSectionsStandAsWallObjectsAndStrikeBack) {
    fightBattle();
    SkillDataModel data(12, 40, 0, 1, 5);
    data.initParam(121);
    MonsterModel& under = spawn(TANK, 600, 400);
    auto skill = castAt(12, 600, 400, data);
    skill->update(0.1f);
    // Two sections appear, yet the monster under them is struck only once on their arrival.
    EXPECT_EQ(under.getFullHp() - under.getHp(), 40);
    EXPECT_EQ(under.getStatus(), MonsterStatus::REPEL);
    ASSERT_EQ(skill->getUnits().size(), 2u);
    EXPECT_FLOAT_EQ(skill->getUnits()[0]->getPosition().y, 452);  // the upper section comes first
    EXPECT_FLOAT_EQ(skill->getUnits()[1]->getPosition().y, 346);
    skill->update(0.1f);
    CastleModel* castle = battle_->getCastle();
    ASSERT_EQ(castle->getWallObjects().size(), 2u);
    const int wallHp = castle->getHp();
    const int hpBefore = under.getHp();
    // The blows land on the upper section, and the attacker's id tells it whom to strike: four
    // answers of 40 make 160, while the wall itself loses nothing.
    for (int blow = 0; blow < 4; ++blow) castle->beHit(25, 600, 452, under.getSeqId());
    EXPECT_EQ(hpBefore - under.getHp(), 160);
    EXPECT_EQ(castle->getHp(), wallHp);
    // The count starts at the second update, so the sections leave after about the 5 s given by
    // the param.
    float t = 0.1f;
    while (castle->getWallObjects().size() == 2u && t < 10) {
        skill->update(0.1f);
        t += 0.1f;
    }
    EXPECT_NEAR(t, 5.1f, 0.15f);
    // The loop stops as soon as the count is no longer two, so finding none here means both
    // sections left in the same step.
    EXPECT_TRUE(castle->getWallObjects().empty());
}

}  // namespace
}  // namespace battle_test

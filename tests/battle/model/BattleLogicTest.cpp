/*
 * Checks the damage formula on hand-made weapon data, the random stream behind critical hits, and
 * the lookup by weapon and monster id in an initialised BattleLogic. The formula tests need no
 * battle, whereas the lookup test takes its mission from the shared battle fixture.
 */
#include "battle/model/BattleLogic.h"

#include <gtest/gtest.h>

#include "BattleTestKit.h"
#include "base/util/Random.h"
#include "battle/model/RandomManager.h"

namespace battle_test {
namespace {

// Bonus, critical chance, critical damage and the anti values are all in thousandths, so an
// atkBonus of 250 adds a quarter. With antiNormal at 0, type 1 shows the formula without a type
// bonus.
WeaponData weapon(int atk, int atkBonus, int critical, int criDmg) {
    WeaponData w;
    w.atk = atk;
    w.atkBonus = atkBonus;
    w.critical = critical;
    w.criDmg = criDmg;
    w.antiNormal = 0;
    w.antiSpeed = 200;
    w.antiStrong = -500;
    w.antiBoss = 1000;
    return w;
}

TEST(BattleLogicTest, DamageAppliesBonusAntiTypeAndCriticalInTurn) {
    const struct {
        int critical;
        int type;
        int expected;
        bool crit;
    } cases[] = {
        {0, 1, 125, false},    // 100 x 1.25
        {0, 2, 150, false},    // anti-speed 200
        {0, 3, 62, false},     // anti-strong -500: 62.5 truncated
        {0, 4, 250, false},    // anti-boss 1000
        {0, 7, 125, false},    // no anti bonus outside types 1 to 4
        {1000, 2, 225, true},  // critical 1500 on 150
        {1000, 1, 187, true},  // 187.5 truncated
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the check fails unless damageOf writes
        // the flag in both outcomes.
        bool crit = !c.crit;
        EXPECT_EQ(BattleLogic::damageOf(weapon(100, 250, c.critical, 1500), c.type, crit), c.expected)
            << "type " << c.type << " critical " << c.critical;
        EXPECT_EQ(crit, c.crit);
    }
}

TEST(BattleLogicTest, CriticalRollsOnTheGameStream) {
    // With the stream reseeded, the same rolls decide: 500 crits exactly on rolls 0 to 499.
    RandomManager::getGameRandom().setSeed(99);
    Random copy(0);
    copy.setSeed(99);
    int crits = 0;
    for (int i = 0; i < 200; ++i) {
        bool crit = false;
        BattleLogic::damageOf(weapon(100, 0, 500, 2000), 1, crit);
        // This holds only while each call draws exactly one nextInt(1000); an extra draw would
        // shift all later rolls against the copy.
        EXPECT_EQ(crit, copy.nextInt(1000) < 500);
        crits += crit ? 1 : 0;
    }
    // About 100 of the 200 rolls should be critical. The wide limits catch a roll that is stuck on
    // one side.
    EXPECT_GT(crits, 60);
    EXPECT_LT(crits, 140);
}

class BattleLogicTablesTest : public BattleTest {};

TEST_F(BattleLogicTablesTest, UnlistedWeaponsAndMonstersDoNoDamage) {
    BattleLogic logic(0);
    logic.init(*scriptedBattle().getMission());
    EXPECT_EQ(logic.getMonsters().count(WALKER), 1u);
    EXPECT_EQ(logic.getMonsters().at(WALKER).type, 1);
    // Starts true and must stay true: for an unlisted weapon or monster the damage is 0 and the
    // flag is left untouched.
    bool crit = true;
    EXPECT_EQ(logic.getDamageWeaponToMonster(99, WALKER, crit), 0);
    EXPECT_EQ(logic.getDamageWeaponToMonster(11, 4242, crit), 0);
    EXPECT_TRUE(crit);
}

}  // namespace
}  // namespace battle_test

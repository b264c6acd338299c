// The stat calculator: parameter texts, weapon, accessory, cube, skin and skill stats, power
// ratings, both battle indexes, monsters and the stage map.

#include <gtest/gtest.h>

#include "config/AccessoryConfig.h"
#include "config/CubeConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillStarupConfig.h"
#include "config/SkillUpgradeConfig.h"
#include "config/SkinConfig.h"
#include "config/StageInfoConfig.h"
#include "config/WeaponConfig.h"
#include "config/WeaponEvolvePlusConfig.h"
#include "config/WeaponStarupConfig.h"
#include "config/ZombieConfig.h"
#include "document/AccessoryItemSaver.h"
#include "document/SkillItemSaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/UIDataMgr.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// Checks the numbers UIDataMgr computes from config tables and a player document. The fixture
// loads small JSON tables with round values; the tests then set level, star, skin, accessories or
// cubes on document items and compare the record or rating that comes back. Parameter texts of the
// form base|per level|per star describe accessories and cubes, whose results are added to the
// weapon record behind the power ratings. Each of the two calculators reads the document of its
// own index.
TEST(UIDataMgrParam, TextsEvaluateByPiecesLevelAndStar) {
    // The result is base + growth x (level - 1) + star growth x star: "10|2|5" at level 5, star 3
    // is 10 + 8 + 15 = 33. Level - 1 does not drop below 0, so level -4 with star 1 gives 15. An
    // empty piece counts as 0, a number ends at its first other character, four pieces make the
    // whole text 0, and a sum past the int range stays at 2147483647.
    const struct {
        const char* text;
        int level;
        int star;
        int expected;
    } cases[] = {
        {"10|2", 1, 0, 10},  {"10|2", 5, 0, 18},    {"10|2", 5, 9, 18}, {"10|2|5", 5, 3, 33},
        {"7", 1, 0, 7},      {"7", 9, 4, 7},        {"", 3, 3, 0},      {"1|2|3|4", 2, 2, 0},
        {"10|2", 0, 0, 10},  {"10|2|5", -4, 1, 15}, {"10|", 3, 0, 10},  {"|5", 3, 0, 10},
        {" -3|2", 2, 0, -1}, {"4x|1", 2, 0, 5},     {"||", 4, 4, 0},    {"2147483647|1", 3, 0, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIDataMgr::processParam(c.text, c.level, c.star), c.expected)
            << '"' << c.text << "\" level " << c.level << " star " << c.star;
}

TEST(UIDataMgrInstances, OnlyTwoBattleIndexes) {
    EXPECT_NE(UIDataMgr::getInst(0), nullptr);
    EXPECT_NE(UIDataMgr::getInst(1), nullptr);
    EXPECT_NE(UIDataMgr::getInst(0), UIDataMgr::getInst(1));
    EXPECT_EQ(UIDataMgr::getInst(2), nullptr);
    EXPECT_EQ(UIDataMgr::getInst(-1), nullptr);
}

class UIDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second 1100 row is a duplicate with attack 1: results such as 175 come out only if
        // lookups stop at the first match.
        config.load<WeaponConfig>(R"([
            {"weapon_id":1100,"atk":100,"atk_growth":10,"spd":1000,"critical":100,"cri_dmg":1500,
             "anti_normal":10,"anti_speed":20,"anti_strong":30,"anti_boss":40,"accessory_1":1,"accessory_2":2,
             "accessory_3":3,"accessory_4":4,"cube":3001,"skin":9,"special_1":7,"special_2":8,
             "max_star":3,"max_lv":10},
            {"weapon_id":1100,"atk":1},
            {"weapon_id":1200,"atk":7,"atk_growth":7,"spd":500,"max_star":3,"max_lv":10,"cube":3002},
            {"weapon_id":2100,"atk":100,"spd":1000,"critical":1000,"cri_dmg":1500,"max_star":1,"max_lv":1}])");
        config.load<WeaponStarupConfig>(R"([{"star_num":0,"atk_growth_rate":1.0},{"star_num":1,"atk_growth_rate":1.5},
            {"star_num":2,"atk_growth_rate":2.0},{"star_num":3,"atk_growth_rate":2.5}])");
        config.load<WeaponEvolvePlusConfig>(R"([{"weapon_id":1100,"atk":5,"spd":10,"critical":1,"cri_dmg":2,
            "anti_normal":3,"anti_speed":4,"anti_strong":5,"anti_boss":6,"max_plus":5}])");
        config.load<AccessoryConfig>(R"([{"accessory_id":2001,"rank":1,"atk":"20|5","spd":"10","critical":"1|1|1"}])");
        config.load<CubeConfig>(R"([{"cube":3001,"atk":"40|8|5","atk_extra":"100|10","spd":"3","skill_num":"1|1"}])");
        config.load<SkinConfig>(R"([{"print":4101,"weapon_type":11,"box_id":1,"atk":50,"spd":5,"critical":2}])");
        config.load<SkillConfig>(R"([{"skill_id":110,"damage":200,"dmg_growth":10,"num":2,"cd":8000,"param":3,
            "power_fix":1.5},{"skill_id":113,"damage":100,"num":1,"cd":5000,"power_fix":1.0}])");
        config.load<SkillStarupConfig>(
            R"([{"star_num":0,"atk_growth_rate":1.0},{"star_num":1,"atk_growth_rate":2.0}])");
        // The last window ends at 19, and the upgrade from there leads to 20, the highest level
        // that counts for a skill.
        config.load<SkillUpgradeConfig>(R"([{"start_lv":1,"end_lv":9},{"start_lv":10,"end_lv":19}])");
    }

    // The key names the weapon, not its form: key 11 starts in form 1100 and key 21 in form 2100.
    WeaponItemSaver* weapon(int key, int level, int star = 0) {
        WeaponItemSaver* w = doc.data()->createWeapon(key);
        w->setLevel(level);
        w->setStar(star);
        return w;
    }
    // Sets each of the eight cubes to the given level, also one a test had raised before, so a
    // special level has to be set again afterwards.
    void unlockAllCubes(int level = 1) {
        for (int id = 3001; id <= 3008; ++id) doc.data()->createAccessory(id)->setLevel(level);
    }

    test_support::ConfigFixture config;
    test_support::DocumentFixture doc;
    UIDataMgr* stats = UIDataMgr::getInst(0);
};

TEST_F(UIDataMgrTest, WeaponBaseDataGrowsByStarAndLevelWithinTheForm) {
    // Arguments are form, star, level and evolution level. Unlike in the parameter texts, the
    // level multiplies the growth in full, without subtracting 1.
    const WeaponData* d = stats->getWeaponBaseData(1100, 1, 5, 0);
    EXPECT_EQ(d->atk, 175);  // (10 x 1.5) x 5 + 100
    EXPECT_EQ(d->spd, 1000);
    EXPECT_EQ(d->critical, 100);
    EXPECT_EQ(d->criDmg, 1500);
    EXPECT_EQ(d->antiBoss, 40);
    EXPECT_EQ(d->atkBonus, 0);
    EXPECT_EQ(d->accessory4, 4);
    EXPECT_EQ(d->cube, 3001);
    EXPECT_EQ(d->skin, 9);
    EXPECT_EQ(d->special1, 7);
    EXPECT_EQ(d->special2, 8);
    // Star and level beyond the form's maximum count as the maximum.
    EXPECT_EQ(stats->getWeaponBaseData(1100, 9, 50, 0)->atk, 350);
    // Truncated: (7 x 1.5) x 3 + 7 = 38.5.
    EXPECT_EQ(stats->getWeaponBaseData(1200, 1, 3, 0)->atk, 38);
}

TEST_F(UIDataMgrTest, EvolutionLevelsAddThePlusRowEachTime) {
    // Both records are copied, so the comparison does not depend on whether the second call writes
    // into the record the first one returned. Three evolution levels add the plus row three times:
    // attack 3 x 5 = 15.
    const WeaponData plain = *stats->getWeaponBaseData(1100, 0, 1, 0);
    const WeaponData evolved = *stats->getWeaponBaseData(1100, 0, 1, 3);
    EXPECT_EQ(evolved.atk - plain.atk, 15);
    EXPECT_EQ(evolved.spd - plain.spd, 30);
    EXPECT_EQ(evolved.critical - plain.critical, 3);
    EXPECT_EQ(evolved.criDmg - plain.criDmg, 6);
    EXPECT_EQ(evolved.antiNormal - plain.antiNormal, 9);
    EXPECT_EQ(evolved.antiBoss - plain.antiBoss, 18);
    // A form without a plus row ignores its evolution level.
    EXPECT_EQ(stats->getWeaponBaseData(1200, 0, 1, 3)->atk, stats->getWeaponBaseData(1200, 0, 1, 0)->atk);
}

// A null item or an unknown form gives a zeroed record, not a null pointer, so the result can be
// read without a check. Star -1 has no star row, and that alone zeroes the speed of a known form.
TEST_F(UIDataMgrTest, UnknownFormsAndStarsGiveZeroedRecords) {
    EXPECT_EQ(stats->getWeaponBaseData(9900, 0, 1, 0)->atk, 0);
    EXPECT_EQ(stats->getWeaponBaseData(1100, -1, 1, 0)->spd, 0);
    EXPECT_EQ(stats->getWeaponData(nullptr, true)->atk, 0);
    EXPECT_EQ(stats->getCapacity(nullptr, nullptr, true), 0);
    EXPECT_EQ(stats->getSkillData(nullptr)->damage, 0);
    EXPECT_EQ(stats->getAccessoryData(nullptr, true)->atk, 0);
}

TEST_F(UIDataMgrTest, SkinAddsOnceWhateverTheAccessories) {
    WeaponItemSaver* w = weapon(11, 1);
    w->setSkin(4101);
    const int bare = stats->getWeaponData(w, true)->atk;
    EXPECT_EQ(bare, stats->getWeaponData(w, false)->atk + 50);

    AccessoryItemSaver* accessory = doc.data()->createAccessory(2001);
    accessory->setLevel(3);
    accessory->setStar(2);
    // The same accessory goes into all four slots and counts once per slot.
    for (int slot = 0; slot < 4; ++slot) w->equipAccessory(slot, 2001);
    const WeaponData* d = stats->getWeaponData(w, true);
    EXPECT_EQ(d->atk, bare + 4 * 30);         // 20 + 2 x 5 per accessory, the skin still once
    EXPECT_EQ(d->spdBonus, 5 + 4 * 10);       // skin and accessories add their "spd" as a bonus
    EXPECT_EQ(d->critical, 100 + 2 + 4 * 5);  // 1 + 2 x 1 + 2 x 1 per accessory
}

TEST_F(UIDataMgrTest, CubeCountsOnlyUnlockedAndItsExtraOnlyWithAllCubes) {
    WeaponItemSaver* w = weapon(11, 1);
    EXPECT_EQ(stats->getWeaponData(w, true)->atkBonus, 0);

    AccessoryItemSaver* cube = doc.data()->createAccessory(3001);
    cube->setLevel(4);
    cube->setStar(1);
    const WeaponData some = *stats->getWeaponData(w, true);
    EXPECT_EQ(some.atkBonus, 69);  // 40 + 8 x 3 + 5
    // 100 + 10 x 3 at level 4. The value is already reported here, but it joins atkBonus only once
    // all eight cubes are unlocked.
    EXPECT_EQ(some.atkExtra, 130);
    EXPECT_EQ(some.spdBonus, 3);

    unlockAllCubes();
    // unlockAllCubes() put this cube back to level 1, while its star stayed 1. Without this line
    // the bonus would be 45 + 100 instead of 69 + 130.
    cube->setLevel(4);
    const WeaponData all = *stats->getWeaponData(w, true);
    EXPECT_EQ(all.atkBonus, 69 + 130);
    EXPECT_EQ(all.atkExtra, 130);
    // Without extras nothing of the cube shows.
    EXPECT_EQ(stats->getWeaponData(w, false)->atkBonus, 0);
}

TEST_F(UIDataMgrTest, OffsetsPreviewTheNextStepOfTheSaver) {
    WeaponItemSaver* w = weapon(11, 4, 1);
    // The steps are star, level and evolution, added to the saver's own level 4 and star 1. Later
    // results still start from those values, so a preview leaves the saver unchanged. The third is
    // (10 x 1.5) x 4 + 100 + 2 x 5 = 170.
    EXPECT_EQ(stats->getWeaponOffsetData(w, 1100, 0, 1, 0, false)->atk, 175);  // level 5, star 1
    EXPECT_EQ(stats->getWeaponOffsetData(w, 1100, 1, 0, 0, false)->atk, 180);  // level 4, star 2
    EXPECT_EQ(stats->getWeaponOffsetData(w, 1100, 0, 0, 2, false)->atk, 170);  // +2 evolution levels
    AccessoryItemSaver* accessory = doc.data()->createAccessory(2001);
    accessory->setLevel(1);
    EXPECT_EQ(stats->getAccessoryOffsetData(accessory, 2001, 0, 2, false)->atk, 30);
}

TEST_F(UIDataMgrTest, SkillStatsClampAndTakeCubeUnitsOfTheirWeapon) {
    SkillItemSaver* skill = doc.data()->createSkill(11);
    skill->setLevel(3);
    skill->setStar(1);
    const SkillData* s = stats->getSkillData(skill);
    EXPECT_EQ(s->damage, 260);  // (10 x 2) x 3 + 200
    EXPECT_EQ(s->num, 2);
    EXPECT_EQ(s->cd, 8000);
    EXPECT_EQ(s->param, 3);
    // Level and star above the tables' maximum count as the maximum (20 and 1).
    EXPECT_EQ(stats->getSkillBaseData(110, 99, 9)->damage, 600);

    // Skill 113 belongs to weapon 11, whose form 1100 names cube 3001 ("skill_num" 1|1).
    weapon(11, 1);
    doc.data()->createAccessory(3001)->setLevel(3);
    // Cube 3001 is at level 3, but its units wait for the full set, like the attack extra.
    EXPECT_EQ(stats->getSkillBaseData(113, 1, 0)->num, 1);
    unlockAllCubes();
    // Raised again after unlockAllCubes(), since the units follow the level: 1 + 1 x 2 = 3. At
    // level 1 the skill would gain only one.
    doc.data()->createAccessory(3001)->setLevel(3);
    EXPECT_EQ(stats->getSkillBaseData(113, 1, 0)->num, 1 + 3);
    EXPECT_EQ(stats->getWeaponCube(11), 3001);
    EXPECT_EQ(stats->getWeaponCube(0), 0);
    EXPECT_EQ(UIDataMgr::getCubeSkillNum(3001, 0), 1);
    EXPECT_EQ(UIDataMgr::getCubeSkillNum(3009, 5), 0);
}

TEST_F(UIDataMgrTest, PowerRatingsRoundOnceAtTheEnd) {
    // Skill: 200 x 1.5 x 2 x 0.5 at level 0.
    EXPECT_EQ(stats->getSkillCapacity(110, 0, 0), 300);

    // Tower 21, form 2100: attack 100, rate 1000, every hit critical at 1.5.
    WeaponItemSaver* tower = weapon(21, 1);
    EXPECT_EQ(stats->getCapacity(tower, nullptr, false), 150);
    // Cannon 11 at level 1: A = 110, R = 1000, C = 0.1 x 1.5 + 0.9 = 1.05, N = 1 + 100 / 4000.
    WeaponItemSaver* cannon = weapon(11, 1);
    // The 100 in N is the sum 10 + 20 + 30 + 40 of the anti values. Rounding 110 x 1.05 = 115.5 to
    // 116 midway would give 118.9 instead of 118.39.
    EXPECT_EQ(stats->getCapacity(cannon, nullptr, false), 118);  // 110 x 1.05 x 1.025 = 118.39
    SkillItemSaver* skill = doc.data()->createSkill(11);
    skill->setLevel(0);
    // The flag also decides whether the skill counts. The cannon has no skin, accessory or
    // unlocked cube, so its own part stays 118.
    EXPECT_EQ(stats->getCapacity(cannon, skill, true), 118 + 300);
    EXPECT_EQ(stats->getCapacity(cannon, skill, false), 118);
    // The preview form: one level more is 120 attack.
    EXPECT_EQ(stats->getOffsetCapacity(cannon, skill, 1100, 0, 1, false), 129);  // 120 x 1.05 x 1.025 = 129.15
}

TEST_F(UIDataMgrTest, TotalCapacitySumsTheEquippedWeaponsWithTheirSkills) {
    weapon(11, 1);
    weapon(21, 1);
    doc.data()->createSkill(11)->setLevel(0);
    // Item id 0 leaves the tower without a skill to rate, so once equipped it adds just its own
    // 150.
    doc.data()->createSkill(21)->setItemId(0);
    doc.data()->equip(0, 11, true);
    EXPECT_EQ(stats->getTotalCapacity(), 118 + 300);
    doc.data()->equip(2, 21, true);
    EXPECT_EQ(stats->getTotalCapacity(), 118 + 300 + 150);
}

TEST_F(UIDataMgrTest, TheOpponentsCalculatorReadsItsOwnDocument) {
    // Puts a second document under index 1 beside the fixture's document 0. The cube is created
    // only in this one, so only calculator 1 shows its 40.
    test_support::DocumentFixture opponent(1);
    doc.data()->createWeapon(11)->setLevel(1);
    opponent.data()->createWeapon(11)->setLevel(5);
    EXPECT_EQ(UIDataMgr::getInst(0)->getWeaponData(doc.data()->getWeapon(11), false)->atk, 110);
    EXPECT_EQ(UIDataMgr::getInst(1)->getWeaponData(opponent.data()->getWeapon(11), false)->atk, 150);
    opponent.data()->createAccessory(3001)->setLevel(1);
    EXPECT_EQ(UIDataMgr::getInst(1)->getWeaponData(opponent.data()->getWeapon(11), true)->atkBonus, 40);
    EXPECT_EQ(UIDataMgr::getInst(0)->getWeaponData(doc.data()->getWeapon(11), true)->atkBonus, 0);
}

TEST_F(UIDataMgrTest, MonstersAndTheStageMap) {
    config.load<ZombieConfig>(R"([{"monster_id":5,"atk":30,"type":4},{"monster_id":5,"atk":1,"type":1}])");
    const MonsterData* monster = stats->getMonsterData(5);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->atk, 30);
    EXPECT_EQ(monster->type, 4);
    // Unlike the weapon records, an unknown monster gives null, so callers must check the pointer.
    EXPECT_EQ(stats->getMonsterData(6), nullptr);

    config.load<StageInfoConfig>(R"([{"stage_id":1,"map_cube_id":1},{"stage_id":2,"map_cube_id":1},
        {"stage_id":1,"map_cube_id":3}])");
    // The 3 occurs just as a map_cube_id and gets no key, while stage 2, which no row names as
    // map_cube_id, is kept with 0.
    const std::map<int, int> expected{{1, 2}, {2, 0}};
    EXPECT_EQ(UIDataMgr::getStageMap(), expected);
}

}  // namespace

/*
 * Provides the data, mission and battle set-up that the weapon tests share. Two JSON texts are
 * loaded into process-wide singletons before each test, and the test then writes weapon ids into
 * the saved slots. fightBattle builds a battle from those slots with a mission that lists the
 * monster kinds described here. Expected damage and frame counts in the tests follow from these
 * tables, so changing a number here can shift results there.
 */
#include "WeaponTestKit.h"

#include "battle/model/MonsterSpriteData.h"
#include "battle/model/RandomManager.h"
#include "config/ConfigsManager.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "engine/json/JsonReader.h"

namespace battle_test {

namespace {

// Tests name a weapon by its weapon_id without the last two digits: 22 is row 2200. Its spd of 700
// gives an interval of 1000 / 700 = 1.43 s, on which the frame counts of the tower tests rest. No
// growth, star rates of 1.0 and no critical chance keep damage exact. Monsters 101 and 110 share a
// model and differ in blood, 100 against 100000, so one dies quickly and the other survives to
// have its hits counted.
const char* const kWeaponConfig = R"({
"weapon": [
 {"weapon_id": 1100, "model_id": 110, "atk": 40, "atk_growth": 0, "spd": 3000, "critical": 0, "cri_dmg": 1500,
  "special_1": 0, "special_2": 0, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0},
 {"weapon_id": 1200, "model_id": 120, "atk": 100, "atk_growth": 0, "spd": 1000, "critical": 0, "cri_dmg": 1500,
  "special_1": 5, "special_2": 900, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0},
 {"weapon_id": 1300, "model_id": 130, "atk": 160, "atk_growth": 0, "spd": 700, "critical": 0, "cri_dmg": 1500,
  "special_1": 1000, "special_2": 600, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0},
 {"weapon_id": 1400, "model_id": 140, "atk": 25, "atk_growth": 0, "spd": 5000, "critical": 0, "cri_dmg": 1500,
  "special_1": 0, "special_2": 0, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0},
 {"weapon_id": 2100, "model_id": 210, "atk": 120, "atk_growth": 0, "spd": 800, "critical": 0, "cri_dmg": 1500,
  "special_1": 0, "special_2": 0, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0},
 {"weapon_id": 2200, "model_id": 220, "atk": 70, "atk_growth": 0, "spd": 700, "critical": 0, "cri_dmg": 1500,
  "special_1": 800, "special_2": 120, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0},
 {"weapon_id": 2300, "model_id": 230, "atk": 30, "atk_growth": 0, "spd": 600, "critical": 0, "cri_dmg": 1500,
  "special_1": 2000, "special_2": 100, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0},
 {"weapon_id": 2400, "model_id": 240, "atk": 60, "atk_growth": 0, "spd": 700, "critical": 0, "cri_dmg": 1500,
  "special_1": 1500, "special_2": 3, "max_star": 2, "max_lv": 20, "cube": 0, "skin": 0}
],
"weapon_starup": [
 {"star_num": 0, "atk_growth_rate": 1.0},
 {"star_num": 1, "atk_growth_rate": 1.0}
],
"zombie": [
 {"monster_id": 101, "model_id": 101, "aspd": 1000, "blood": 100, "atk": 10, "range": 20, "move": 40,
  "body_rate": 1.0, "type": 1},
 {"monster_id": 110, "model_id": 101, "aspd": 1000, "blood": 100000, "atk": 10, "range": 20, "move": 40,
  "body_rate": 1.0, "type": 1},
 {"monster_id": 5, "model_id": 5, "aspd": 1000, "blood": 1000, "atk": 10, "range": 20, "move": 30,
  "body_rate": 1.0, "type": 3},
 {"monster_id": 203, "model_id": 203, "aspd": 1000, "blood": 450, "atk": 25, "range": 25, "move": 25,
  "body_rate": 1.0, "type": 3},
 {"monster_id": 204, "model_id": 204, "aspd": 1000, "blood": 120, "atk": 15, "range": 350, "move": 35,
  "body_rate": 1.0, "type": 1},
 {"monster_id": 304, "model_id": 304, "aspd": 1000, "blood": 500, "atk": 30, "range": 25, "move": 35,
  "body_rate": 1.0, "type": 3},
 {"monster_id": 502, "model_id": 502, "aspd": 1000, "blood": 90, "atk": 60, "range": 10, "move": 80,
  "body_rate": 1.0, "type": 2},
 {"monster_id": 504, "model_id": 504, "aspd": 1000, "blood": 400, "atk": 50, "range": 400, "move": 30,
  "body_rate": 1.0, "type": 3},
 {"monster_id": 903, "model_id": 903, "aspd": 1000, "blood": 9000, "atk": 60, "range": 450, "move": 40,
  "body_rate": 1.0, "type": 4},
 {"monster_id": 904, "model_id": 904, "aspd": 500, "blood": 20000, "atk": 120, "range": 40, "move": 45,
  "body_rate": 1.0, "type": 4},
 {"monster_id": 905, "model_id": 905, "aspd": 1000, "blood": 14000, "atk": 50, "range": 500, "move": 30,
  "body_rate": 1.0, "type": 4},
 {"monster_id": 906, "model_id": 906, "aspd": 1000, "blood": 30000, "atk": 150, "range": 40, "move": 30,
  "body_rate": 1.0, "type": 4}
]
})";

// The keys are model_id values from the zombie rows, not monster ids, though the two are equal for
// these ten kinds. Model 101, shared by two monsters, has no entry in this text. Fields that a
// kind does not need are left out instead of being set to zero: only 203 has a fly_height, only
// 904 has has_drop, and block durations appear just for 903, 904 and 906.
const char* const kKindSprites = R"({
"5": {"animations": {"file": "w.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8,
      "special": 0.5}}, "attack": 0, "body_w": 150, "body_h": 50, "head_offset_x": 10, "head_offset_y": 50},
"203": {"animations": {"file": "f.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8}},
        "attack": 0, "body_w": 120, "body_h": 160, "head_offset_x": 0, "head_offset_y": 160, "fly_height": 7},
"204": {"animations": {"file": "j.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8}},
        "attack": 1, "body_w": 80, "body_h": 150, "head_offset_x": 0, "head_offset_y": 150,
        "attack_offset_x": 20, "attack_offset_y": 100},
"304": {"animations": {"file": "b.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8,
        "skill": 0.5, "skill_attack": 1}}, "attack": 1, "body_w": 90, "body_h": 160, "head_offset_x": 0,
        "head_offset_y": 160},
"502": {"animations": {"file": "n.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8}},
        "attack": 0, "body_w": 90, "body_h": 90, "head_offset_x": 0, "head_offset_y": 90},
"504": {"animations": {"file": "g.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.2, "attack": 1.0}},
        "attack": 1, "body_w": 100, "body_h": 160, "head_offset_x": 0, "head_offset_y": 160,
        "attack_offset_x": 40, "attack_offset_y": 80},
"903": {"animations": {"file": "c.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.3, "attack": 0.6,
        "skill": 0.5, "skill_attack": 0.6, "block": 0.5}}, "attack": 1, "body_w": 90, "body_h": 160,
        "head_offset_x": 0, "head_offset_y": 160, "attack_offset_x": 30, "attack_offset_y": 100},
"904": {"animations": {"file": "u.json", "has_drop": true, "duration": {"wait": 1, "walk": 1, "attack_raise": 0.5,
        "attack": 1.0, "behit": 0.4, "skill": 1, "skill_attack": 0.8, "block": 0.6}}, "attack": 0,
        "body_w": 180, "body_h": 240, "head_offset_x": 0, "head_offset_y": 240},
"905": {"animations": {"file": "x.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.2, "attack": 2.0,
        "behit": 0.4, "skill": 3, "skill_attack": 0.5}}, "attack": 1, "body_w": 100, "body_h": 170,
        "head_offset_x": 0, "head_offset_y": 170, "attack_offset_x": 30, "attack_offset_y": 90},
"906": {"animations": {"file": "l.json", "duration": {"wait": 1, "walk": 1, "attack_raise": 0.4, "attack": 0.8,
        "attack2_raise": 0.3, "attack2": 0.6, "skill": 1.2, "skill_attack": 2.0, "block": 0.6, "special": 0.5}},
        "attack": 0, "body_w": 200, "body_h": 260, "head_offset_x": 0, "head_offset_y": 260}
})";

}  // namespace

// Returns void because the ASSERT macros need it: they leave the function on failure. Broken JSON
// thus stops here with the parser's message, before an unusable root reaches the sprite data.
void loadWeaponData() {
    ASSERT_TRUE(ConfigsManager::getInstance()->loadDocument(kWeaponConfig));
    const engine::JsonParseResult parsed = engine::parseJson(kKindSprites);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    MonsterSpriteData::getInstance()->parseDocument(parsed.root);
}

// The base runs first so that the values set here are the ones that stand. The list has one id for
// each of the twelve zombie rows; a new kind needs a row there and an id here, and a new model
// needs sprite data too.
void KindsMission::init(int stageId, int missionId, int battleIndex) {
    MissionBase::init(stageId, missionId, battleIndex);
    normalIds_ = {WALKER, TANK, WORM, FATTY, JAVELIN, BOOTER, BANELING, GATLING, COWBOY, JULI, JIXIE, LAVA_TYRANT};
    totalTime_ = 600000;
}

// Weapon id 0 empties a slot. Each test therefore begins with four empty slots, and the battle
// holds only the weapons the test equips.
void WeaponBattleTest::SetUp() {
    BattleTest::SetUp();
    loadWeaponData();
    // The fresh document holds the plain cannon in the main slot; tests choose their own.
    for (int slot = 0; slot < 4; ++slot) GameDataMgr::getInst(0)->equip(slot, 0, true);
}

// Changes the saved slots, not a battle that is already running, so call it before fightBattle. A
// weapon of the wrong kind for its slot is not refused here; the weapon manager leaves that place
// empty when it is built.
void WeaponBattleTest::equip(int slot, int weaponId) { GameDataMgr::getInst(0)->equip(slot, weaponId, true); }

void WeaponBattleTest::setAutoAttack(bool on) {
    // The saver is looked up by name and the cast is not checked at run time, so NAME must belong
    // to a PlayerSaver.
    static_cast<PlayerSaver*>(GameDataMgr::getInst(0)->getSaver(PlayerSaver::NAME))->setAutoAtk(on);
}

// Starts a new battle and returns a reference to it, while the fixture keeps ownership. A second
// call destroys the previous battle, and with it the cannons, towers and monsters that a test may
// still point to. The check is an EXPECT because an ASSERT cannot be used in a function that
// returns a value.
BattleModel& WeaponBattleTest::fightBattle(int64_t seed) {
    battle_ = std::make_unique<BattleModel>(0);
    EXPECT_TRUE(battle_->initWithMission(1, 0, seed, std::make_unique<KindsMission>(), 0));
    // Seeding after the battle is set up lets the test start from the same random state, however
    // many numbers the set-up may have drawn.
    RandomManager::getGameRandom().setSeed(seed);
    return *battle_;
}

}  // namespace battle_test

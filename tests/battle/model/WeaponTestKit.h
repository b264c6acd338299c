#pragma once
// Set-up of the weapon, bullet and monster-kind tests: on top of the battle test data, weapon
// rows for the eight weapons (no growth, no critical hits: a hit deals the weapon's attack),
// zombie rows and sprite data for the ten monster kinds, and a mission that lists them all so
// that the stat tables know every monster.

#include <memory>

#include "BattleTestKit.h"
#include "battle/model/BattleModel.h"
#include "battle/model/MonsterListener.h"

namespace battle_test {

// Monster ids of the kinds (each the same as its model id).
constexpr int WORM = 5;
constexpr int FATTY = 203;
constexpr int JAVELIN = 204;
constexpr int BOOTER = 304;
constexpr int BANELING = 502;
constexpr int GATLING = 504;
constexpr int COWBOY = 903;
constexpr int JULI = 904;
constexpr int JIXIE = 905;
constexpr int LAVA_TYRANT = 906;
// A plain monster with a lot of hit points (model 101).
constexpr int TANK = 110;

// Weapon attacks of the test rows.
constexpr int CANNON_ATTACK = 40;    // 11: 3000 per 1000 s, one shot every 1/3 s
constexpr int SHOTGUN_ATTACK = 100;  // 12: 5 pellets, base speed 900
constexpr int HEAVY_ATTACK = 160;    // 13: shares 1.0 and 0.6
constexpr int LASER_ATTACK = 25;     // 14
constexpr int SNIPER_POWER = 120;    // 21: every 1.25 s
constexpr int GRENADE_POWER = 70;    // 22: splash 0.8, radius 120
constexpr int ICE_POWER = 30;        // 23: freeze 2 s, radius 100
constexpr int LIGHTNING_POWER = 60;  // 24: palsy 1.5 s, 3 strikes

// Adds the weapon and kind tables to the loaded test data.
void loadWeaponData();

// A campaign-like mission that never finishes, listing every test monster.
class KindsMission final : public MissionBase {
public:
    void init(int stageId, int missionId, int battleIndex) override;
    bool isFinished() override { return false; }
};

class WeaponBattleTest : public BattleTest {
protected:
    void SetUp() override;

    // Puts the weapon into the equip slot of the bound document (before fightBattle).
    void equip(int slot, int weaponId);
    void setAutoAttack(bool on);
    // A battle of index 0 with the kinds mission and the equipped weapons; the game-wide stream
    // is seeded too.
    BattleModel& fightBattle(int64_t seed = 7);
};

}  // namespace battle_test

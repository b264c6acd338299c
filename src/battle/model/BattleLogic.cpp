/*
 * Copies the stat records of the equipped weapons and the mission's monsters into maps keyed by
 * id, so a hit is priced from the battle's own copies. init fills the maps and needs a mission
 * that already knows its ids. getDamageWeaponToMonster looks up both ids and leaves the arithmetic
 * to the static damageOf, which reads neither map.
 */
#include "battle/model/BattleLogic.h"

#include "battle/model/MissionBase.h"
#include "battle/model/RandomManager.h"
#include "config/ConfigMath.h"
#include "document/GameDataMgr.h"
#include "managers/UIDataMgr.h"

namespace {

constexpr int kEquipSlots = 4;

// The bonus is in thousandths; an unknown type gives 0, which damageOf takes as no bonus.
int antiBonus(const WeaponData& weapon, int monsterType) {
    switch (monsterType) {
        case 1:
            return weapon.antiNormal;
        case 2:
            return weapon.antiSpeed;
        case 3:
            return weapon.antiStrong;
        case 4:
            return weapon.antiBoss;
        default:
            return 0;
    }
}

}  // namespace

BattleLogic::BattleLogic(int index) : index_(index) {}

BattleLogic::~BattleLogic() { clear(); }

void BattleLogic::init(const MissionBase& mission) {
    initWeapons();
    initSkills();
    initMonsters(mission);
}

void BattleLogic::initWeapons() {
    GameDataMgr* document = GameDataMgr::getInst(index_);
    UIDataMgr* stats = UIDataMgr::getInst(index_);
    if (!document || !stats) return;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const int weaponId = document->getEquippedWeapon(slot);
        if (weaponId == 0) continue;
        const WeaponData* data = stats->getWeaponData(document->getWeapon(weaponId), true);
        if (data) weapons_[weaponId] = *data;
    }
}

void BattleLogic::initMonsters(const MissionBase& mission) {
    UIDataMgr* stats = UIDataMgr::getInst(index_);
    if (!stats) return;
    // Overwrites or adds entries and erases none, so monsters left from an earlier wave keep their
    // stats.
    auto add = [&](int id) {
        const MonsterData* data = stats->getMonsterData(id);
        if (data) monsters_[id] = *data;
    };
    for (int id : mission.getMonsterIds()) add(id);
    for (int id : mission.getBossIds()) add(id);
}

void BattleLogic::clear() {
    weapons_.clear();
    monsters_.clear();
}

int BattleLogic::getDamageWeaponToMonster(int weaponId, int monsterId, bool& critical) {
    auto weaponIt = weapons_.find(weaponId);
    auto monsterIt = monsters_.find(monsterId);
    if (weaponIt == weapons_.end() || monsterIt == monsters_.end()) return 0;
    return damageOf(weaponIt->second, monsterIt->second.type, critical);
}

int BattleLogic::damageOf(const WeaponData& weapon, int monsterType, bool& critical) {
    // Each stage is cut to an int before the next: atk 100, atkBonus 250, anti 500 and criDmg 1500
    // give 125, then 187, and 280 on a critical.
    int base = truncateToInt(static_cast<float>(weapon.atk) * (static_cast<float>(weapon.atkBonus) / 1000.0f + 1.0f));
    const int anti = antiBonus(weapon, monsterType);
    if (anti != 0) base = truncateToInt(static_cast<float>(base) * (static_cast<float>(anti) / 1000.0f + 1.0f));
    const int threshold = truncateToInt(static_cast<float>(weapon.critical) / 1000.0f * 1000.0f);
    // Drawn even when the threshold is 0, so a call always uses one number of the stream. With a
    // threshold of 250, a roll of 249 is critical and 250 is not.
    const int roll = RandomManager::getGameNextInt(1000);
    critical = threshold > roll;
    if (!critical) return base;
    return truncateToInt(static_cast<float>(base) * static_cast<float>(weapon.criDmg) / 1000.0f);
}

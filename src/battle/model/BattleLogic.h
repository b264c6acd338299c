#pragma once
// The stats of one battle, taken when it starts: the equipped weapons and every monster the
// mission can spawn. Turns a bullet hit into damage with the anti-type bonus and a critical roll.

#include <map>

#include "managers/StatRecords.h"

class MissionBase;

class BattleLogic {
public:
    explicit BattleLogic(int index);
    ~BattleLogic();

    void init(const MissionBase& mission);
    void initWeapons();
    void initSkills() {}
    // Fills or refreshes the monster table from the mission's normal and scripted ids.
    void initMonsters(const MissionBase& mission);
    void clear();

    // The damage of one hit; 0 (no roll, the flag untouched) for a weapon or monster not in the tables.
    int getDamageWeaponToMonster(int weaponId, int monsterId, bool& critical);
    // The damage of a weapon on a monster type, with one critical roll on the game-wide stream.
    static int damageOf(const WeaponData& weapon, int monsterType, bool& critical);

    const std::map<int, WeaponData>& getWeapons() const { return weapons_; }
    const std::map<int, MonsterData>& getMonsters() const { return monsters_; }

private:
    int index_;
    std::map<int, WeaponData> weapons_;
    std::map<int, MonsterData> monsters_;
};

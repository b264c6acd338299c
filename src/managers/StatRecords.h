#pragma once
// The stat records that the stat calculator fills: what a weapon, an accessory (cube, skin), a
// skill and a monster kind bring into a battle. Bonuses are per mille.

struct BaseData {
    int atk = 0;
    int atkBonus = 0;
    // The cube's "atk_extra"; already inside atkBonus while the cubes are active.
    int atkExtra = 0;
    // Rate of fire; the cannons and towers fire int(spd x (1 + spdBonus / 1000)) per 1000 s.
    int spd = 0;
    int spdBonus = 0;
    int critical = 0;
    // Damage factor of a critical hit (1500 = one and a half times).
    int criDmg = 0;
    int antiNormal = 0;
    int antiSpeed = 0;
    int antiStrong = 0;
    int antiBoss = 0;

    // Field by field, saturating at the int range.
    void add(const BaseData& other);
};

struct WeaponData : BaseData {
    // The weapon row's accessory kinds per slot, cube id, skin and the two kind parameters.
    int accessory1 = 0;
    int accessory2 = 0;
    int accessory3 = 0;
    int accessory4 = 0;
    int cube = 0;
    int skin = 0;
    int special1 = 0;
    int special2 = 0;
};

struct SkillData {
    int damage = 0;
    // Units or charges of one cast.
    int num = 0;
    // Cooldown in milliseconds.
    int cd = 0;
    int param = 0;
};

struct MonsterData {
    int atk = 0;
    // 1 normal, 2 speed, 3 strong, 4 boss.
    int type = 0;
};

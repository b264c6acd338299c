#pragma once
// The statuses of a monster. ATTACK_HIT and ATTACK2_HIT only name the moments of the hits inside
// ATTACK and ATTACK2 in the sprite data; a monster is never in them.

enum class MonsterStatus {
    WAIT = 0,
    WALK = 1,
    ATTACK_HIT = 2,
    ATTACK = 3,
    ATTACK2_HIT = 4,
    ATTACK2 = 5,
    BEHIT = 6,
    DIE = 7,
    BLOCK = 8,
    SKILL = 9,
    SKILL_ATTACK = 10,
    REPEL = 11,
    SPECIAL = 12,
};

constexpr int MONSTER_STATUS_COUNT = 13;

constexpr int castMonsterStatus(MonsterStatus status) { return static_cast<int>(status); }
constexpr MonsterStatus castMonsterStatus(int status) { return static_cast<MonsterStatus>(status); }

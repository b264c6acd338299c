/*
 * Holds one static registry for each battle index. They outlive every battle, so their pointers
 * stay set until a setter or clear() replaces them.
 */
#include "battle/view/BattleSpriteMgr.h"

BattleSpriteMgr* BattleSpriteMgr::getInstance(int battleIndex) {
    static BattleSpriteMgr registries[BATTLE_COUNT];
    if (battleIndex < 0 || battleIndex >= BATTLE_COUNT) return nullptr;
    return &registries[battleIndex];
}

void BattleSpriteMgr::clear() {
    wall_ = nullptr;
    container_ = nullptr;
    mainWeapon_ = nullptr;
    battleScene_ = nullptr;
    shakeLayer_ = nullptr;
    skillMgr_ = nullptr;
    monsterMgr_ = nullptr;
}

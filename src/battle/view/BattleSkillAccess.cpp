/*
 * Keeps the installed access in one static pointer, null until install(), which takes no
 * ownership.
 */
#include "battle/view/BattleSkillAccess.h"

namespace {
BattleSkillAccess*& installed() {
    static BattleSkillAccess* access = nullptr;
    return access;
}
}  // namespace

BattleSkillAccess* BattleSkillAccess::get() { return installed(); }

void BattleSkillAccess::install(BattleSkillAccess* access) { installed() = access; }

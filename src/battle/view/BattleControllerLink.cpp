/*
 * Keeps the one installed controller link in a function-local static, null until the application
 * sets it.
 */
#include "battle/view/BattleControllerLink.h"

namespace {
BattleControllerLink*& installed() {
    static BattleControllerLink* link = nullptr;
    return link;
}
}  // namespace

BattleControllerLink* BattleControllerLink::get() { return installed(); }

void BattleControllerLink::install(BattleControllerLink* link) { installed() = link; }

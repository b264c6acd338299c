/*
 * Holds the one link shared by the whole program, null until install is called.
 */
#include "battle/view/BattleUiLink.h"

namespace {
BattleUiLink*& installed() {
    static BattleUiLink* link = nullptr;
    return link;
}
}  // namespace

BattleUiLink* BattleUiLink::get() { return installed(); }

void BattleUiLink::install(BattleUiLink* link) { installed() = link; }

#include "app/BattleShakeHook.h"

#include <utility>

BattleShakeHook::Handler& BattleShakeHook::handler() {
    static Handler installed;
    return installed;
}

void BattleShakeHook::install(Handler handler) { BattleShakeHook::handler() = std::move(handler); }

bool BattleShakeHook::isInstalled() { return static_cast<bool>(handler()); }

void BattleShakeHook::shake(int battleIndex, int strength) {
    // Copied so that a handler may replace itself while it runs.
    Handler current = handler();
    if (current) current(battleIndex, strength);
}

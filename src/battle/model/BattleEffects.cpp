/*
 * Passes shake and freeze requests to one handler shared by all battles; with none set they do
 * nothing.
 */
#include "battle/model/BattleEffects.h"

namespace {

// Not owned: it must outlive its registration.
BattleEffectHandler* g_handler = nullptr;

}  // namespace

void BattleEffects::setHandler(BattleEffectHandler* handler) { g_handler = handler; }

BattleEffectHandler* BattleEffects::getHandler() { return g_handler; }

void BattleEffects::shake(int battleIndex, int level) {
    if (g_handler) g_handler->shake(battleIndex, level);
}

void BattleEffects::freeze(int battleIndex, int milliseconds) {
    if (g_handler) g_handler->freeze(battleIndex, milliseconds);
}

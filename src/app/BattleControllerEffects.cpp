/*
 * Forwards the battle model's shake and slow-motion requests to the controller of the given battle
 * index, dropping those whose index has none.
 */
#include "app/BattleControllerEffects.h"

#include "app/BattleController.h"
#include "battle/model/BattleEffects.h"

namespace {

class ControllerHandler final : public BattleEffectHandler {
public:
    void shake(int battleIndex, int level) override {
        if (BattleController* controller = BattleController::getInstance(battleIndex)) controller->shake(level);
    }
    void freeze(int battleIndex, int milliseconds) override {
        // The cast to unsigned would turn -1 into an enormous length.
        if (milliseconds < 0) return;
        if (BattleController* controller = BattleController::getInstance(battleIndex)) {
            controller->freeze(static_cast<unsigned long>(milliseconds));
        }
    }
};

ControllerHandler g_handler;

}  // namespace

void BattleControllerEffects::install() { BattleEffects::setHandler(&g_handler); }

void BattleControllerEffects::uninstall() {
    // A handler that someone else installed since then stays in place.
    if (BattleEffects::getHandler() == &g_handler) BattleEffects::setHandler(nullptr);
}

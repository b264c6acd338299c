#include "app/BattleViewLinks.h"

#include "app/BattleController.h"
#include "app/BattleShakeHook.h"
#include "battle/view/BattleControllerLink.h"
#include "battle/view/ShakeLayer.h"

namespace {

class ControllerLink final : public BattleControllerLink {
public:
    void start(int battleIndex) override {
        if (BattleController* controller = BattleController::getInstance(battleIndex)) controller->start();
    }
    void end(int battleIndex) override {
        if (BattleController* controller = BattleController::getInstance(battleIndex)) controller->end();
    }
};

ControllerLink g_link;

}  // namespace

void BattleViewLinks::install() {
    BattleShakeHook::install(&ShakeLayer::shakeBattle);
    BattleControllerLink::install(&g_link);
}

void BattleViewLinks::uninstall() {
    BattleShakeHook::install({});
    if (BattleControllerLink::get() == &g_link) BattleControllerLink::install(nullptr);
}

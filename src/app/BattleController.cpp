/*
 * Runs slow motion and shake for one battle. freeze slows the global scheduler and records a
 * monotonic end time, update polls unFreeze each frame to restore normal speed, and shake passes
 * through BattleShakeHook.
 */
#include "app/BattleController.h"

#include "app/BattleShakeHook.h"
#include "base/util/GameClock.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {
void setTimeScale(float scale) { engine::Director::getInstance()->getScheduler()->setTimeScale(scale); }
}  // namespace

BattleController* BattleController::getInstance(int index) {
    static BattleController local(0);
    static BattleController opponent(1);
    if (index == 0) return &local;
    if (index == 1) return &opponent;
    return nullptr;
}

BattleController::BattleController(int battleIndex) : battleIndex_(battleIndex) {}

BattleController::~BattleController() = default;

void BattleController::start() {
    _endTime = 0;
    frozen_ = false;
    scheduleUpdate();
    // Outside any running scene the update is scheduled paused.
    resume();
}

void BattleController::end() {
    unscheduleUpdate();
    unFreeze(true);
}

void BattleController::update(float) { unFreeze(false); }

// A freeze(300) at 1000 ends at 1300: a call at 1300 is still ignored, while one at 1301 starts
// anew, even before update has ended the old one.
void BattleController::freeze(unsigned long ms) {
    const uint64_t now = GetMonotonicTime();
    if (now <= _endTime) return;
    setTimeScale(SLOW_TIME_SCALE);
    _endTime = now + ms;
    frozen_ = true;
}

void BattleController::unFreeze(bool force) {
    if (frozen_ && GetMonotonicTime() > _endTime) {
        setTimeScale(1.0f);
        frozen_ = false;
    }
    // Clearing the end time lets the next freeze start at once.
    if (force) {
        setTimeScale(1.0f);
        _endTime = 0;
        frozen_ = false;
    }
}

void BattleController::shake(int strength) { BattleShakeHook::shake(battleIndex_, strength); }

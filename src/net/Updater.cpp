#include "net/Updater.h"

#include <cstdint>

#include "base/util/GameClock.h"
#include "base/util/LocalTime.h"
#include "engine/base/Log.h"
#include "net/CommonServerService.h"
#include "net/RequestUtil.h"

namespace {

// Seconds between re-sync requests at the least.
constexpr int64_t kResyncSeconds = 15;

std::function<void()>& combatReset() {
    static std::function<void()> reset;
    return reset;
}

}  // namespace

Updater* Updater::getInstance() {
    static Updater* const instance = new Updater();
    return instance;
}

void Updater::setCombatReset(std::function<void()> reset) { combatReset() = std::move(reset); }

void Updater::start() {
    scheduleUpdate();
    resume();
}

void Updater::stop() { unscheduleUpdate(); }

void Updater::update(float dt) {
    (void)dt;
    RequestUtil::getInstance()->handleResponsesInGLThread();
    checkServerTime();
}

void Updater::checkServerTime() {
    CommonServerService* clock = CommonServerService::getInstance();
    if (clock->isLoadingServerTime() || clock->getLastLocalTime() < 0) return;
    const int64_t now = static_cast<int64_t>(GetCurrentTime() / 1000);
    if (LocalTime::hour(clock->getLastLocalTime()) == LocalTime::hour(now)) return;
    if (!(clock->getLastRequestTime() + kResyncSeconds < now)) return;
    clock->init({}, false);
    if (combatReset()) {
        combatReset()();
    } else {
        static bool logged = false;
        if (!logged) QV_LOGW("updater: no combat-attempt reset is registered; the daily reset is skipped");
        logged = true;
    }
}

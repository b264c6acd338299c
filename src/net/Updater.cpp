#include "net/Updater.h"

#include <cstdint>

#include "base/util/GameClock.h"
#include "base/util/LocalTime.h"
#include "managers/CombatMgr.h"
#include "net/CommonServerService.h"
#include "net/RequestUtil.h"

namespace {

// Seconds between re-sync requests at the least.
constexpr int64_t kResyncSeconds = 15;

}  // namespace

Updater* Updater::getInstance() {
    static Updater* const instance = new Updater();
    return instance;
}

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
    const int64_t now = GetCurrentSeconds();
    if (LocalTime::hour(clock->getLastLocalTime()) == LocalTime::hour(now)) return;
    if (!(clock->getLastRequestTime() + kResyncSeconds < now)) return;
    clock->init({}, false);
    // On the clock from before this sync, whose reply comes in a later frame.
    CombatMgr::getInst()->updateNum();
}

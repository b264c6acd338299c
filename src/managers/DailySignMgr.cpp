/*
 * Runs the sign-in calendar from three saved values: the cycle, the next day to claim and the time
 * of the last claim. init loads the entries of the cycle into items_, which the day checks and
 * getItemData then read, so it has to run before them. signDay grants an entry and moves the day
 * on; the change to the next cycle is left to init.
 */
#include "managers/DailySignMgr.h"

#include "base/util/EventDef.h"
#include "base/util/ServerClock.h"
#include "config/SignRewardConfig.h"
#include "config/SignVipConfig.h"
#include "document/DailySaver.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "managers/GameDays.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"

namespace {

// The campaign stage above which the sign-in is offered.
constexpr int AVAILABLE_AFTER_STAGE = 2;

}  // namespace

DailySignMgr* DailySignMgr::getInstance() {
    static DailySignMgr instance;
    return &instance;
}

DailySaver* DailySignMgr::saver() const { return saverOf<DailySaver>(); }

void DailySignMgr::init() {
    initItems();
    // The entries must be loaded first, as their count is the limit here. After day 7 of 7 the
    // saved day is 8, yet the cycle changes only once a new day has begun, so the finished
    // calendar stays until then.
    if (saver()->getSignDayNum() > getItemCount() && isAnotherDay()) {
        saver()->setSignConfigId(saver()->getSignConfigId() + 1);
        saver()->setSignDayNum(1);
        initItems();
    }
}

void DailySignMgr::initItems() {
    const SignRewardConfig* table = SignRewardConfig::getConfig();
    const int cycle = table->resolveCycle(saver()->getSignConfigId());
    // Writes the resolved cycle back, so that a later increment starts from a cycle that was
    // really used.
    saver()->setSignConfigId(cycle);
    items_ = table->getEntries(cycle);
}

ItemAmount DailySignMgr::getItemData(int day) const {
    if (day < 1 || day > getItemCount()) return {0, 0};
    return items_[static_cast<std::size_t>(day - 1)];
}

bool DailySignMgr::isAnotherDay() const {
    const int64_t last = saver()->getSignLastTime();
    const int64_t now = ServerClock::getServerTime();
    if (last >= now) return false;
    return GameDays::isNewDay(last, now) && ServerClock::isServerTimeCorrected();
}

bool DailySignMgr::isSignDay(int day) const {
    return day >= 1 && day <= getItemCount() && day == saver()->getSignDayNum() && isAnotherDay();
}

bool DailySignMgr::isAvailable() const {
    return ServerClock::isServerTimeCorrected() &&
           GameDataMgr::getInst(0)->getMissionSaver()->getStageId() > AVAILABLE_AFTER_STAGE;
}

int DailySignMgr::getVipDouble(int day) const {
    const SignVipConfigItem* row = SignVipConfig::getConfig()->getItemByConfigId(day);
    return row ? row->getDoubleVip() : 0;
}

bool DailySignMgr::isVipDouble(int vipLevel, int day) const {
    const int threshold = getVipDouble(day);
    // A threshold of 0, also the answer for a missing row, means no doubling, even for VIP level
    // 0. With a threshold of 3, level 2 gets the plain count and level 3 twice that.
    return threshold > 0 && vipLevel >= threshold;
}

ItemAmount DailySignMgr::signDay(int day) {
    if (!isSignDay(day)) return {0, 0};
    // Time and day are set before the grant and saved together with it; from then on isSignDay
    // refuses a second claim on the same date.
    saver()->setSignLastTime(ServerClock::getServerTime());
    saver()->setSignDayNum(saver()->getSignDayNum() + 1);
    auto [id, count] = getItemData(day);
    if (isVipDouble(saverOf<PlayerSaver>()->getVipLevel(), day)) count *= 2;
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterial(id, count, 0);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    ManagerHooks::redDots().checkSign();
    popuped_ = false;
    return {id, count};
}

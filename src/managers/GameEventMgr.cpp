/*
 * Decides which timed offers are live, runs the supply-box draws and keeps the weekly missions.
 * getActiveEvents is more than a query: through checkGiftpackEvent and checkWeeklyMissions it can
 * restart an offer, begin a new week and count a login, and getPopupEvents goes through it as
 * well. Times, counters and claims live in savers of the local player's document, while the
 * popped-up list and the last draw results stay in the singleton's memory. A draw goes from the
 * stage group to a weighted pool and then to one item of that pool.
 */
#include "managers/GameEventMgr.h"

#include <algorithm>
#include <cstdint>

#include "base/util/EventDef.h"
#include "base/util/GameRandom.h"
#include "base/util/ServerClock.h"
#include "config/ConfigMath.h"
#include "config/EventWeeklyMissionConfig.h"
#include "config/PoolBaseConfig.h"
#include "config/PoolInfoConfig.h"
#include "document/AccessorySaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GameEventSaver.h"
#include "document/GiftpackSaver.h"
#include "document/MissionStageSaver.h"
#include "document/ShopSaver.h"
#include "document/WeeklyMissionItemSaver.h"
#include "managers/GameDays.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"
#include "managers/ServerDiscount.h"

namespace {

constexpr int DAY = 86400;
// Seconds from one start of a repeating gift-pack offer to the earliest next start. It is three
// times GIFTPACK_SHOW_TIME, so an offer shows for one day and then rests for two.
constexpr int GIFTPACK_PERIOD = 259200;
constexpr int CUBE_OFFER_STAGE = 10;
constexpr int SKIN_OFFER_STAGE = 4;
// Owning two or more of these ends the skin offer. HeadIconMgr's icon table uses the same four
// ids.
constexpr int GOLDEN_SKINS[] = {4102, 4202, 4302, 4402};

int64_t serverNow() { return ServerClock::getServerTime(); }
int reachedStage() { return GameDataMgr::getInst(0)->getMissionSaver()->getStageId(); }

int leftOf(int64_t since, int64_t period) { return GameDays::secondsLeft(since, period, serverNow()); }

int ownedGoldenSkins() {
    const AccessorySaver* accessories = saverOf<AccessorySaver>();
    return static_cast<int>(std::count_if(std::begin(GOLDEN_SKINS), std::end(GOLDEN_SKINS),
                                          [&](int skin) { return accessories->isSkin(skin); }));
}

}  // namespace

GameEventMgr* GameEventMgr::getInstance() {
    static GameEventMgr instance;
    return &instance;
}

GameEventSaver* GameEventMgr::saver() const { return saverOf<GameEventSaver>(); }

// The saver index is the distance from the first gift-pack id, so event 204 reads pack 3. Callers
// must pass a gift-pack id, as the subtraction itself checks nothing.
const GiftpackSaver* GameEventMgr::localGiftpack(int eventId) const {
    return saverOf<ShopSaver>()->getGiftpackLocal(eventId - EVENT_GIFTPACK_WEAPON);
}

std::vector<int> GameEventMgr::getActiveEvents() {
    std::vector<int> events;
    if (ServerDiscount::isInDiscount()) events.push_back(EVENT_WEEKLY_SALE);
    events.push_back(EVENT_SUPPLY_BOX);
    events.push_back(EVENT_CARD);
    // Relies on the gift-pack ids being consecutive. Each check may restart its offer, which saves
    // the document and clears the offer's popup mark.
    for (int id = EVENT_GIFTPACK_WEAPON; id <= EVENT_GIFTPACK_RESEARCH; ++id)
        if (checkGiftpackEvent(id)) events.push_back(id);
    if (checkWeeklyMissions()) events.push_back(EVENT_WEEKLY_MISSION);
    return events;
}

int GameEventMgr::getLeftTime(int eventId) {
    if (isGiftpack(eventId)) return leftOf(localGiftpack(eventId)->getUpdateTime(), GIFTPACK_SHOW_TIME);
    if (eventId == EVENT_WEEKLY_MISSION) return leftOf(saver()->getWeeklyMissionTime(), WEEKLY_MISSION_TIME);
    // The saved time is already the end of the sale, so a period of 0 makes the count run down to
    // that very moment.
    if (eventId == EVENT_WEEKLY_SALE) return leftOf(ServerDiscount::getDiscountEndTime(), 0);
    return 0;
}

bool GameEventMgr::isGiftpack(int eventId) {
    return eventId >= EVENT_GIFTPACK_WEAPON && eventId <= EVENT_GIFTPACK_RESEARCH;
}

int GameEventMgr::getGiftpackCD(int eventId) {
    if (!isGiftpack(eventId)) return 0;
    return eventId == EVENT_GIFTPACK_ACCESSORY ? DAY : GIFTPACK_PERIOD;
}

// An offer that was never started has the update time 0, which lies far more than a day back, so
// it does not show. A start ahead of the clock does not show either.
bool GameEventMgr::giftpackOfferShowing(int eventId) {
    const int64_t s = serverNow();
    const int64_t u = localGiftpack(eventId)->getUpdateTime();
    // The start second is inside the offer.
    return u <= s && subtractSaturating(s, u) < GIFTPACK_SHOW_TIME;
}

// Begins a new showing from the present second. The unviewed flag and the cleared popup mark let a
// restarted offer draw attention again, even if it already popped up in this run.
void GameEventMgr::startGiftpackShowing(int eventId, int count) {
    GiftpackSaver* pack = saverOf<ShopSaver>()->createGiftpackLocal(eventId - EVENT_GIFTPACK_WEAPON);
    pack->setUpdateTime(serverNow());
    pack->setViewed(false);
    pack->setNum(count);
    GameDataMgr::getInst(0)->save();
    resetPopupEvent(eventId);
}

// The stage and ownership conditions come first, so an offer that is not yet due is never started
// and its showing time does not run unseen.
bool GameEventMgr::checkGiftpackEvent(int eventId) {
    if (!isGiftpack(eventId)) return false;
    if (eventId == EVENT_GIFTPACK_CUBE && reachedStage() < CUBE_OFFER_STAGE) return false;
    // One of the listed skins still leaves the offer open: a player with only 4102 counts 1 and
    // sees it, while adding 4202 makes 2 and ends it.
    if (eventId == EVENT_GIFTPACK_SKIN && (reachedStage() < SKIN_OFFER_STAGE || ownedGoldenSkins() > 1)) return false;
    // The accessory and research offers are opened by the popup queue and ended by a purchase.
    if (eventId == EVENT_GIFTPACK_ACCESSORY || eventId == EVENT_GIFTPACK_RESEARCH) return giftpackOfferShowing(eventId);

    const GiftpackSaver* pack = localGiftpack(eventId);
    // One purchase stops the weapon, cube and skin offers from showing or restarting while the
    // count stays in the saver.
    if (pack->getBuyTimes() >= 1) return false;
    // An update time of 0 means the offer has never run, so its first showing begins here with the
    // count 0.
    if (pack->getUpdateTime() == 0) {
        startGiftpackShowing(eventId, 0);
        return true;
    }
    // Within the cycle the offer is only read, not restarted. With a start at second 1000 it shows
    // up to second 87399, is hidden up to 260200 and restarts from 260201. A start ahead of the
    // clock gives a negative age and also ends up here, hidden.
    if (subtractSaturating(serverNow(), pack->getUpdateTime()) <= getGiftpackCD(eventId))
        return giftpackOfferShowing(eventId);
    // The saved number counts restarts, so the second showing stores 1 and the third 2; it stops
    // at the integer limit instead of wrapping.
    startGiftpackShowing(eventId, saturatingAdd(pack->getNum(), 1));
    return true;
}

bool GameEventMgr::checkWeeklyMissions() {
    const EventWeeklyMissionConfig* table = EventWeeklyMissionConfig::getConfig();
    if (table->rows.empty()) return false;
    GameEventSaver* s = saver();
    // No time left covers both a finished week and one that never began. The next week's rows are
    // looked up before anything is cleared, so a week without rows leaves the old items, index and
    // time untouched.
    if (getLeftTime(EVENT_WEEKLY_MISSION) < 1) {
        const int week = table->getNextWeek(s->getWeeklyMissionIndex());
        const auto rows = table->getItemsByConfigId(week);
        if (rows.empty()) return false;
        s->clearItems();
        for (const EventWeeklyMissionConfigItem* row : rows) s->createWeeklyMissionItemSaver(row->getMissionType());
        s->setWeeklyMissionIndex(week);
        // Counting from midnight instead of from the moment of this call makes the day numbers in
        // isActiveWeeklyDay change at midnight.
        s->setWeeklyMissionTime(GameDays::localMidnight(serverNow()));
    }
    for (const EventWeeklyMissionConfigItem* row : table->getItemsByConfigId(s->getWeeklyMissionIndex()))
        s->createWeeklyMissionItemSaver(row->getMissionType());
    // Runs on every check, but addWeeklyMissionExp lets a login count only once a server day. It
    // comes after the items are created because a kind without an item collects nothing.
    addWeeklyMissionExp(WEEKLY_LOGIN_DAYS, 1);
    return true;
}

// Days count from 0, and a day stays active until the week ends. With 500000 seconds left the
// division gives 5, and 6 - 5 = 1, so days 0 and 1 are active and day 2 is not.
bool GameEventMgr::isActiveWeeklyDay(int day) { return 6 - getLeftTime(EVENT_WEEKLY_MISSION) / DAY >= day; }

void GameEventMgr::addWeeklyMissionExp(int kind, int amount) {
    if (!GameDataMgr::getInst(0)->isSetuped()) return;
    GameEventSaver* s = saver();
    WeeklyMissionItemSaver* item = s->getWeeklyMissionItemSaver(kind);
    // The current week has no mission of this kind. Leaving here also keeps the last login or
    // purchase time unchanged.
    if (!item) return;
    if (kind == WEEKLY_LOGIN_DAYS || kind == WEEKLY_PURCHASE_DAYS) {
        const int64_t last = kind == WEEKLY_LOGIN_DAYS ? s->getLastLoginTime() : s->getLastPurchaseTime();
        // Less than one server day has passed since the last counted one. The time is stamped only
        // when a day counts, so repeated calls on the same day change nothing.
        if (GameDays::serverDayNum(last) < 1) return;
        if (kind == WEEKLY_LOGIN_DAYS) {
            s->setLastLoginTime(serverNow());
        } else {
            s->setLastPurchaseTime(serverNow());
        }
    }
    item->setExp(saturatingAdd(item->getExp(), amount));
    ManagerHooks::redDots().checkGameEvents();
}

const EventWeeklyMissionConfigItem* GameEventMgr::getWeeklyMissionConfigItem(int week, int kind) const {
    return EventWeeklyMissionConfig::getConfig()->getMission(week, kind);
}

bool GameEventMgr::getWeeklyMissionStep(int kind, int day, int& target, int& rewardId) const {
    const EventWeeklyMissionConfigItem* row = getWeeklyMissionConfigItem(saver()->getWeeklyMissionIndex(), kind);
    if (!row || day < 0) return false;
    const auto steps = EventWeeklyMissionConfig::getSteps(*row);
    // The day indexes the row's steps from 0, so a row with 7 steps accepts days 0 to 6. The
    // outputs are left as they were when the result is false.
    if (static_cast<std::size_t>(day) >= steps.size()) return false;
    target = steps[static_cast<std::size_t>(day)].first;
    rewardId = steps[static_cast<std::size_t>(day)].second;
    return true;
}

// True as soon as one kind has an unclaimed, reached target for the day. The loop relies on the
// kinds being consecutive from WEEKLY_LOGIN_DAYS to WEEKLY_SPENDING.
bool GameEventMgr::hasWeeklyMissionReward(int day) {
    if (!isActiveWeeklyDay(day)) return false;
    for (int kind = WEEKLY_LOGIN_DAYS; kind <= WEEKLY_SPENDING; ++kind) {
        const WeeklyMissionItemSaver* item = saver()->getWeeklyMissionItemSaver(kind);
        int target = 0;
        int rewardId = 0;
        if (!item || item->getClaimed(day) || !getWeeklyMissionStep(kind, day, target, rewardId)) continue;
        if (item->getExp() >= target) return true;
    }
    return false;
}

int GameEventMgr::claimWeeklyMissionReward(int kind, int day) {
    WeeklyMissionItemSaver* item = saver()->getWeeklyMissionItemSaver(kind);
    int target = 0;
    int rewardId = 0;
    int result = ResultCode::OK;
    // The step lookup stands before the claimed test so that a day outside the row's steps is
    // turned away before it reaches getClaimed.
    if (!item || !getWeeklyMissionStep(kind, day, target, rewardId) || !isActiveWeeklyDay(day)) {
        result = ResultCode::NOT_ACTIVE;
    } else if (item->getClaimed(day)) {
        result = ResultCode::CLAIMED_TODAY;
    } else if (item->getExp() < target) {
        result = ResultCode::NOT_ACTIVE;
    } else {
        // The goods and the claimed mark go into the same save, so the stored document holds both
        // or neither.
        GameDataMgr::getInst(0)->updateMaterials(MaterialMgr::getRewardItems(rewardId), 0, true);
        item->setClaimed(day);
        GameDataMgr::getInst(0)->save();
    }
    ManagerHooks::redDots().checkGameEvents();
    return result;
}

int GameEventMgr::getSlotLeftTime() { return leftOf(saver()->getLastSlotTime(), SLOT_FREE_CD); }

int GameEventMgr::getSlotPoolGroup() {
    const int stage = reachedStage();
    return stage < 20 ? 1 : (stage < 40 ? 2 : 3);
}

int GameEventMgr::getSlotPoolId() {
    const auto rows = PoolInfoConfig::getConfig()->getItemsByConfigId(getSlotPoolGroup());
    int64_t total = 0;
    for (const PoolInfoConfigItem* row : rows) total += std::max(row->getWeight(), 0) * int64_t{100};
    // The sum must fit the 32-bit bound that nextInt takes. A group without weight, or one too
    // large for the bound, gives pool 0 and draws no random number.
    if (total <= 0 || total > INT32_MAX) return 0;
    int64_t x = gameRandomStream().nextInt(static_cast<int32_t>(total));
    // Walks the weights until the drawn number falls inside one. With weights 70 and 30 the total
    // is 10000; a draw of 7500 passes the first pool's 7000, leaves 500 and lands in the second.
    // Negative weights count as 0 here and in the sum, which keeps the two in step.
    for (const PoolInfoConfigItem* row : rows) {
        const int64_t weight = std::max(row->getWeight(), 0) * int64_t{100};
        if (x < weight) return row->getPool();
        x -= weight;
    }
    return 0;
}

// Rows that name the same pool add up. With weights 70 and 30 the second pool gives 30 * 100 / 100
// = 30 percent; the factor 100 of getSlotPoolId cancels out and is left out.
double GameEventMgr::getSlotPoolRate(int group, int pool) {
    int64_t total = 0;
    int64_t weight = 0;
    for (const PoolInfoConfigItem* row : PoolInfoConfig::getConfig()->getItemsByConfigId(group)) {
        const int64_t w = std::max(row->getWeight(), 0);
        total += w;
        if (row->getPool() == pool) weight += w;
    }
    return total > 0 ? static_cast<double>(weight) * 100.0 / static_cast<double>(total) : 0.0;
}

ItemAmount GameEventMgr::getSlotPoolItem(int pool) {
    const auto rows = PoolBaseConfig::getConfig()->getItemsByConfigId(pool);
    if (rows.empty()) return {0, 0};
    // Every row of the pool is equally likely; the weights act only on the choice of the pool. An
    // empty pool has returned above without using a random number.
    const PoolBaseConfigItem* row =
        rows[static_cast<std::size_t>(gameRandomStream().nextInt(static_cast<int32_t>(rows.size())))];
    return {row->getItem(), row->getNum()};
}

int GameEventMgr::slotOne() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Kept in a variable because stamping the draw time below restarts the cooldown, and the
    // red-dot step at the end still needs the earlier answer.
    const bool free = getSlotLeftTime() == 0;
    if (!free) {
        if (data->getMaterial(GameConstants::MATERIAL_CRYSTAL) < PRICE_SLOT_ONE) return ResultCode::NOT_ENOUGH_CRYSTAL;
        data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -PRICE_SLOT_ONE, 4);
    } else {
        saver()->setLastSlotTime(serverNow());
    }
    slotOne_ = getSlotPoolItem(getSlotPoolId());
    data->updateMaterial(slotOne_.first, slotOne_.second, 0);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    // A paid draw leaves the free-draw cooldown as it was, so only a free one changes what the
    // badge depends on.
    if (free) ManagerHooks::redDots().checkGameEvents();
    return ResultCode::OK;
}

// Costs 1800 where ten single draws cost 2000, and neither uses nor restarts the free draw. The
// price is taken before drawing, so crystals won in these draws cannot help to pay for them.
int GameEventMgr::slotTen() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    if (data->getMaterial(GameConstants::MATERIAL_CRYSTAL) < PRICE_SLOT_TEN) return ResultCode::NOT_ENOUGH_CRYSTAL;
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -PRICE_SLOT_TEN, 4);
    slotTen_.clear();
    for (int i = 0; i < 10; ++i) slotTen_.push_back(getSlotPoolItem(getSlotPoolId()));
    data->updateMaterials(slotTen_, 0, true);
    data->save();
    return ResultCode::OK;
}

bool GameEventMgr::isPopuped(int eventId) const {
    return std::find(popuped_.begin(), popuped_.end(), eventId) != popuped_.end();
}

void GameEventMgr::addPopupedEvent(int eventId) {
    if (!isPopuped(eventId)) popuped_.push_back(eventId);
}

void GameEventMgr::addPopupedEvents(const std::vector<int>& eventIds) {
    for (int id : eventIds) addPopupedEvent(id);
}

void GameEventMgr::resetPopupEvent(int eventId) {
    popuped_.erase(std::remove(popuped_.begin(), popuped_.end(), eventId), popuped_.end());
}

// Only reads the popped-up list; an offer keeps being returned until addPopupedEvent marks it.
// getActiveEvents finishes before the loop, so an offer restarted there has lost its old mark and
// passes the filter. With three candidates the first two in tab order are returned.
std::vector<int> GameEventMgr::getPopupEvents() {
    std::vector<int> popups;
    for (int id : getActiveEvents()) {
        if (id == EVENT_CARD || id == EVENT_SUPPLY_BOX || id == EVENT_WEEKLY_MISSION || isPopuped(id)) continue;
        popups.push_back(id);
        if (static_cast<int>(popups.size()) >= MAX_POPUPS) break;
    }
    return popups;
}

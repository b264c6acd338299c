/*
 * Runs mining jobs: start takes the cost and the workers, and claim pays the output and returns
 * the workers. In between nothing ticks; a job is only a start time and a length in the saver,
 * from which leftTime works out progress on the device clock when asked. Worker count, total time
 * and speedup flag describe the current job and claim clears them together, while the start time
 * stays behind. Output is not fixed at the start but computed from the level and VIP rate at the
 * time of the call.
 */
#include "managers/MineMgr.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "base/util/EventDef.h"
#include "config/ConfigMath.h"
#include "config/MineInfoConfig.h"
#include "config/MineLevelConfig.h"
#include "config/VipRankConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MineItemSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "managers/GameDays.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "managers/ResultCode.h"

namespace {

const MineInfoConfigItem* mineRow(int mineId) { return MineInfoConfig::getConfig()->getItemByConfigId(mineId); }
const MineLevelConfigItem* levelRow(int level) { return MineLevelConfig::getConfig()->getItemByConfigId(level); }

int reachedStage() { return GameDataMgr::getInst(0)->getMissionSaver()->getStageId(); }

// The product limited to the int64 range. Once a partial product saturates, the exact one is at
// least as far out (or 0), so an int result of the saturated value is the exact one's.
int64_t boundedProduct(std::initializer_list<int64_t> factors) {
    int64_t product = 1;
    for (const int64_t factor : factors) product = multiplySaturating(product, factor);
    return product;
}

// A start ahead of the clock (the clock was put back since) counts as now.
int64_t effectiveStart(const MineItemSaver& mine, int64_t now) { return std::min(mine.getStartTime(), now); }

}  // namespace

MineMgr* MineMgr::getInst() {
    static MineMgr instance;
    return &instance;
}

void MineMgr::init() {
    maxLevel_ = MineLevelConfig::getConfig()->getMaxLevel();
    checkUnlock();
}

// Raises a reached mine from level 0, meaning not opened, to level 1. Mines already at level 1 or
// higher are skipped, so calling it again never undoes an upgrade.
void MineMgr::checkUnlock() {
    const int stage = reachedStage();
    for (const MineInfoConfigItem* row : MineInfoConfig::getConfig()->rows) {
        if (row->getOpenStage() > stage) continue;
        if (existing(row->getConfigId()).getLevel() == 0) item(row->getConfigId())->setLevel(1);
    }
}

std::vector<int> MineMgr::getItems() const {
    std::vector<int> ids;
    for (const MineInfoConfigItem* row : MineInfoConfig::getConfig()->rows) ids.push_back(row->getConfigId());
    return ids;
}

bool MineMgr::isUnlock(int mineId) const {
    const MineInfoConfigItem* row = mineRow(mineId);
    return row != nullptr && reachedStage() >= row->getOpenStage();
}

int MineMgr::getUnlockStageId(int mineId) const {
    const MineInfoConfigItem* row = mineRow(mineId);
    return row ? row->getOpenStage() : -1;
}

int MineMgr::getItemId(int mineId) const {
    const MineInfoConfigItem* row = mineRow(mineId);
    return row ? row->getItem() : -1;
}

// A level without a row gives 0 workers, and getMaxTime likewise 0 units, which makes start refuse
// any job at that level.
int MineMgr::getMaxWorker(int level) const {
    const MineLevelConfigItem* row = levelRow(level);
    return row ? row->getWorker() : 0;
}

int MineMgr::getMaxTime(int level) const {
    const MineLevelConfigItem* row = levelRow(level);
    return row ? row->getTime() : 0;
}

int MineMgr::getEfficiency(int level) const {
    const MineLevelConfigItem* row = levelRow(level);
    return row ? row->getEfficiency() : 0;
}

ItemAmount MineMgr::getCost(int mineId, int workers, int units) const {
    const MineInfoConfigItem* row = mineRow(mineId);
    if (!row) return {0, 0};
    // The first factor is widened so the product is not formed in int. With 4 units, a cost of 5
    // and 3 workers the result is 60.
    return {row->getCostItem(), saturateToInt(int64_t{units} * row->getCost1worker30min() * workers)};
}

ItemAmount MineMgr::getReward(int mineId, int workers, int units) const {
    const MineInfoConfigItem* row = mineRow(mineId);
    const MineLevelConfigItem* level = levelRow(existing(mineId).getLevel());
    if (!row || !level) return {0, 0};
    const VipRankConfigItem* vip = VipRankConfig::getConfig()->getItemByConfigId(saverOf<PlayerSaver>()->getVipLevel());
    // A VIP level without a row adds no bonus.
    const int64_t vipRate = vip ? vip->getOreRate() : 0;
    // Efficiency counts in hundredths and the VIP rate in thousandths, hence the factor 10. With 2
    // units, rate 5, 3 workers, efficiency 100 and VIP rate 200 this is 30 * 1200 / 1000 = 36.
    // Dividing last drops at most one fraction.
    const int64_t amount =
        boundedProduct({units, row->getRate1worker30min(), workers, vipRate + 10 * int64_t{level->getEfficiency()}}) /
        1000;
    return {row->getItem(), saturateToInt(amount)};
}

// All refusals come before the first change, so a rejected start costs nothing and leaves the mine
// as it was. Units are multiples of UNIT_TIME, not seconds.
int MineMgr::start(int mineId, int workers, int units) {
    if (!mineRow(mineId)) return ResultCode::AT_MAXIMUM;
    const MineItemSaver& current = existing(mineId);
    const int level = current.getLevel();
    // A busy or unclaimed mine keeps its job; a job must fit the level's limits.
    if (current.getWorkerNum() > 0 || current.getTotalTime() > 0) return ResultCode::AT_MAXIMUM;
    if (workers < 1 || units < 1 || workers > getMaxWorker(level) || units > getMaxTime(level))
        return ResultCode::AT_MAXIMUM;

    GameDataMgr* data = GameDataMgr::getInst(0);
    const auto [costId, cost] = getCost(mineId, workers, units);
    // The result code depends on the material that is short, while too few free workers reports
    // AT_MAXIMUM.
    if (data->getMaterial(costId) < cost) return ResultCode::shortageOf(costId);
    if (data->getMaterial(GameConstants::MATERIAL_WORKER) < workers) return ResultCode::AT_MAXIMUM;

    data->updateMaterial(costId, -cost, 0);
    data->updateMaterial(GameConstants::MATERIAL_WORKER, -workers, 0);
    MineItemSaver* mine = item(mineId);
    const int64_t now = GameDays::deviceNow();
    // The start of the last job is still stored. If it lies ahead of the clock it is kept, so
    // putting the clock back gains no time: with 5000 stored and the clock at 4000, the full time
    // remains until the clock passes 5000.
    if (mine->getStartTime() <= now) mine->setStartTime(now);
    mine->setWorkerNum(workers);
    mine->setTotalTime(units * UNIT_TIME);
    data->save();
    changed();
    return ResultCode::OK;
}

// Takes the clock once, so the limited start and the remaining time refer to the same moment.
int MineMgr::leftTime(const MineItemSaver& mine) const {
    const int64_t now = GameDays::deviceNow();
    return GameDays::secondsLeft(effectiveStart(mine, now), mine.getTotalTime(), now);
}

int MineMgr::getWorkingLeftTime(int mineId) const { return leftTime(existing(mineId)); }

int MineMgr::getPercent(int mineId) const {
    const MineItemSaver* mine = &existing(mineId);
    if (mine->getWorkerNum() == 0 || mine->getTotalTime() <= 0) return 0;
    // Widened to 64 bits because the multiplication by 100 could pass the int range. With 3600
    // seconds in all and 900 left, 2700 * 100 / 3600 gives 75.
    const int64_t done = int64_t{mine->getTotalTime()} - leftTime(*mine);
    return static_cast<int>(std::clamp<int64_t>(done * 100 / mine->getTotalTime(), 0, 100));
}

// Shows what the job has produced so far, though claim pays nothing before the end. A full output
// of 50 with 900 of 3600 seconds left gives 50 * 0.75 = 37.5, cut to 37.
ItemAmount MineMgr::getWorkingReward(int mineId) const {
    const MineItemSaver& mine = existing(mineId);
    ItemAmount reward = getReward(mineId, mine.getWorkerNum(), mine.getTotalTime() / UNIT_TIME);
    const int total = mine.getTotalTime();
    const int left = leftTime(mine);
    if (left == 0 || total <= 0) return reward;
    const float done = std::clamp(static_cast<float>(total - left) / static_cast<float>(total), 0.0f, 1.0f);
    // The float product can round past the full output.
    const int earned = truncateToInt(static_cast<float>(reward.second) * done);
    // The limits are ordered for either sign, since std::clamp needs the lower one first: an
    // output of 50 gives 0 to 50, one of -5 gives -5 to 0.
    reward.second = std::clamp(earned, std::min(reward.second, 0), std::max(reward.second, 0));
    return reward;
}

// Works once per job; claim clears the flag for the next one. False means nothing was changed: no
// time left, no workers, or already sped up.
bool MineMgr::speedup(int mineId) {
    const MineItemSaver& current = existing(mineId);
    const int left = leftTime(current);
    if (left < 1 || current.getWorkerNum() == 0 || current.getSpeeduped() != 0) return false;
    MineItemSaver* mine = item(mineId);
    // Moving the start back halves the wait: with 3000 seconds left it goes back 1500 and 1500
    // remain, and an odd 7 leaves 4. Working from the limited start makes this hold even when the
    // stored start is ahead of the clock.
    mine->setStartTime(effectiveStart(*mine, GameDays::deviceNow()) - left / 2);
    mine->setSpeeduped(1);
    GameDataMgr::getInst(0)->save();
    return true;
}

// A running job returns (0, 0), an idle mine its item id with amount 0. The returned amount
// already includes the multiplier.
ItemAmount MineMgr::claim(int mineId, int multiplier) {
    const MineItemSaver& current = existing(mineId);
    if (leftTime(current) > 0) return {0, 0};
    const int workers = current.getWorkerNum();
    if (workers == 0) return {getItemId(mineId), 0};
    MineItemSaver* mine = item(mineId);

    // Must come before the job fields are cleared, since the output depends on the total time. It
    // uses the present level, so an upgrade made during the job raises this payout.
    const ItemAmount reward = getReward(mineId, workers, mine->getTotalTime() / UNIT_TIME);
    const int amount = saturateToInt(int64_t{multiplier} * reward.second);
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterial(reward.first, amount, 0);
    // Returning workers hire none: the owned-worker total stays as it was.
    MineSaver* mines = saverOf<MineSaver>();
    // Read before the workers go back and written again after, because updating the worker
    // material would otherwise count them as newly hired.
    const int total = mines->getWorkerTotal();
    data->updateMaterial(GameConstants::MATERIAL_WORKER, workers, 0);
    mines->setWorkerTotal(total);
    // These three together make the mine idle again; start refuses a mine whose worker count or
    // total time is above 0.
    mine->setWorkerNum(0);
    mine->setTotalTime(0);
    mine->setSpeeduped(0);
    data->save();
    changed();
    return {reward.first, amount};
}

int MineMgr::getUpgradeCost(int mineId) const {
    const MineInfoConfigItem* row = mineRow(mineId);
    const MineLevelConfigItem* level = levelRow(existing(mineId).getLevel());
    if (!row || !level) return 0;
    // The price depends on the level being left, not the one being reached. A coin rate of 3 and a
    // base of 500 cost 1500.
    return saturateToInt(int64_t{level->getCoinRate()} * row->getCoinBase());
}

int MineMgr::upgrade(int mineId) {
    if (!mineRow(mineId)) return ResultCode::AT_MAXIMUM;
    const int level = existing(mineId).getLevel();
    // Also rules out the cases where getUpgradeCost returns 0 for a missing row, so a lack of data
    // cannot turn into a free upgrade.
    if (!levelRow(level) || level >= MineLevelConfig::getConfig()->getMaxLevel()) return ResultCode::AT_MAXIMUM;
    GameDataMgr* data = GameDataMgr::getInst(0);
    const int cost = getUpgradeCost(mineId);
    if (data->getMaterial(GameConstants::MATERIAL_COIN) < cost) return ResultCode::NOT_ENOUGH_COIN;
    data->updateMaterial(GameConstants::MATERIAL_COIN, -cost, 0);
    item(mineId)->setLevel(level + 1);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_MineUpdate, nullptr);
    return ResultCode::OK;
}

// Grants a fixed list and neither saves nor records the grant itself; both are left to the caller.
ItemAmounts MineMgr::claimUnlockReward() {
    const ItemAmounts reward{
        {GameConstants::MATERIAL_COIN, 1000}, {GameConstants::MATERIAL_WORKER, 20}, {1120, 20}, {1020, 50}};
    GameDataMgr::getInst(0)->updateMaterials(reward, 0, true);
    return reward;
}

// The route for changes: it goes through createItem, while existing below is for reading only.
MineItemSaver* MineMgr::item(int mineId) const { return saverOf<MineSaver>()->createItem(mineId); }

const MineItemSaver& MineMgr::existing(int mineId) const { return *saverOf<MineSaver>()->getItem(mineId); }

// Called after the save in start and claim, so listeners and the badge see the finished state.
// Both calls change whether a mine is idle and how many workers are free.
void MineMgr::changed() const {
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_MineUpdate, nullptr);
    ManagerHooks::redDots().checkMine();
}

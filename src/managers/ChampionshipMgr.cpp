/*
 * Runs the duel energy on the server clock and answers cup, stage and season questions from the
 * config tables. Energy is stored as a count plus the time from which the next point is counted;
 * updateEnergy turns elapsed time into points, while costEnergy and buyEnergy change the count and
 * save. The cup and stage lookups share stageRow and fall back to 0 without a row. Season rewards
 * first map the season to one in the table, then walk its tiers in rank order.
 */
#include "managers/ChampionshipMgr.h"

#include <algorithm>
#include <cstdint>

#include "base/util/ServerClock.h"
#include "config/BattleInfoConfig.h"
#include "config/BattleSeasonRewardConfig.h"
#include "config/ConfigMath.h"
#include "document/ChampionshipSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "managers/GameDays.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"

namespace {

const BattleInfoConfigItem* stageRow(int stage) { return BattleInfoConfig::getConfig()->getItemByConfigId(stage); }

// The rows of a reward-table season, ascending by rank.
std::vector<const BattleSeasonRewardConfigItem*> tiers(int configSeason) {
    // A local copy is sorted, so the table keeps its own order; rows of equal rank stay in table
    // order.
    auto rows = BattleSeasonRewardConfig::getConfig()->getItemsByConfigId(configSeason);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->getRank() < b->getRank(); });
    return rows;
}

}  // namespace

ChampionshipMgr* ChampionshipMgr::getInst() {
    static ChampionshipMgr instance;
    return &instance;
}

ChampionshipSaver* ChampionshipMgr::saver() const { return saverOf<ChampionshipSaver>(); }

void ChampionshipMgr::updateEnergy() {
    ChampionshipSaver* s = saver();
    // At or above the cap the energy time is left untouched and grows old; costEnergy restarts it
    // when points are spent.
    if (s->getEnergyNum() >= ENERGY_MAX) return;
    const int64_t elapsed = subtractSaturating(ServerClock::getServerTime(), s->getEnergyTime());
    if (elapsed < ENERGY_CD) return;
    const int64_t periods = elapsed / ENERGY_CD;
    s->setEnergyNum(static_cast<int>(std::min<int64_t>(s->getEnergyNum() + periods, ENERGY_MAX)));
    // Every whole period counts, also those cut off by the cap.
    s->setEnergyTime(s->getEnergyTime() + periods * ENERGY_CD);
    GameDataMgr::getInst(0)->save();
}

int ChampionshipMgr::getNextEnergyLeftTime() {
    updateEnergy();
    const ChampionshipSaver* s = saver();
    if (s->getEnergyNum() >= ENERGY_MAX) return 0;
    return GameDays::secondsLeft(s->getEnergyTime(), ENERGY_CD, ServerClock::getServerTime());
}

// Works on the stored count without running updateEnergy, so points regained since the last
// refresh do not count yet.
int ChampionshipMgr::costEnergy(bool checkOnly) {
    ChampionshipSaver* s = saver();
    if (s->getEnergyNum() < ENERGY_NUM_EVERY_TIME) return 0;
    if (checkOnly) return 1;
    // Must happen before the deduction. Going from 30 to 25 with the old time would let the next
    // updateEnergy credit all the time spent at the cap. Below the cap the time stays, so a partly
    // elapsed period is not lost.
    if (s->getEnergyNum() >= ENERGY_MAX) s->setEnergyTime(ServerClock::getServerTime());
    s->setEnergyNum(s->getEnergyNum() - ENERGY_NUM_EVERY_TIME);
    GameDataMgr::getInst(0)->save();
    return 1;
}

int ChampionshipMgr::getEnergyBuyTimesLeft() {
    ChampionshipSaver* s = saver();
    const int64_t now = ServerClock::getServerTime();
    // The purchase count is reset lazily, on the first query of a new local day. A stored time
    // later than the current one is no new day and keeps the count.
    if (GameDays::isNewDay(s->getEnergyBuyUpdate(), now)) {
        s->setEnergyBuyTimes(0);
        s->setEnergyBuyUpdate(now);
    }
    return ENERGY_BUY_TIMES_EVERY - s->getEnergyBuyTimes();
}

int ChampionshipMgr::buyEnergy(bool battery) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    if (battery) {
        if (data->getMaterial(GameConstants::MATERIAL_BATTERY) < 1) return ResultCode::NOT_ENOUGH_MATERIAL;
    } else {
        // This call also performs the daily reset, so the increment further down starts from
        // today's count. Battery purchases neither check nor use up the daily limit.
        if (getEnergyBuyTimesLeft() < 1) return ResultCode::AT_MAXIMUM;
        if (data->getMaterial(GameConstants::MATERIAL_CRYSTAL) < ENERGY_PRICE_CRYSTAL)
            return ResultCode::NOT_ENOUGH_CRYSTAL;
    }
    ChampionshipSaver* s = saver();
    // A purchase may go past the cap: 20 becomes 45, and regeneration then pauses until the count
    // falls below 30.
    s->setEnergyNum(saturatingAdd(s->getEnergyNum(), ENERGY_RECHARGE_COUNT));
    if (battery) {
        data->updateMaterial(GameConstants::MATERIAL_BATTERY, -1, 0);
    } else {
        data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -ENERGY_PRICE_CRYSTAL, 0);
        s->setEnergyBuyTimes(s->getEnergyBuyTimes() + 1);
    }
    data->save();
    return ResultCode::OK;
}

int ChampionshipMgr::processResult(int stage, int seconds, bool won) const {
    const BattleInfoConfigItem* row = stageRow(stage);
    return row ? BattleInfoConfig::getCupChange(*row, seconds, saver()->getCup(), won) : 0;
}

void ChampionshipMgr::reLocateBattleStage() {
    const BattleInfoConfigItem* row = BattleInfoConfig::getConfig()->getItemForCups(saver()->getCup());
    if (row) saver()->setStageId(row->getConfigId());
}

int ChampionshipMgr::getCup(int stage, int seconds) const {
    const BattleInfoConfigItem* row = stageRow(stage);
    return row ? BattleInfoConfig::getCupsForTime(*row, seconds) : 0;
}

int ChampionshipMgr::getBattleTime(int stage, int cups) const {
    const BattleInfoConfigItem* row = stageRow(stage);
    return row ? BattleInfoConfig::getTimeForCups(*row, cups) : 0;
}

int ChampionshipMgr::getMinCup(int stage) const {
    const BattleInfoConfigItem* row = stageRow(stage);
    return row ? row->getStartCup() : 0;
}

int ChampionshipMgr::getConfigSeasonId(int season) const {
    // Read from the table on every call, so that a configuration update is seen at once.
    int highest = -1;
    for (const BattleSeasonRewardConfigItem* row : BattleSeasonRewardConfig::getConfig()->rows)
        highest = std::max(highest, row->getConfigId());
    if (highest == -1) return 1;
    // Kept apart because the modulo below would divide by zero.
    if (highest == 0) return season + 1;
    // With 4 as the highest table season, season 3 uses 4, season 4 uses 1 and season 5 uses 2.
    return season % highest + 1;
}

std::vector<SeasonRewardData> ChampionshipMgr::getSeasonRewards(int season) const {
    std::vector<SeasonRewardData> records;
    for (const BattleSeasonRewardConfigItem* row : tiers(getConfigSeasonId(season)))
        records.push_back({row->getRank(), BattleSeasonRewardConfig::getItems(*row)});
    return records;
}

ItemAmounts ChampionshipMgr::getSeasonReward(int season, int position) const {
    // A row's rank is the last position it covers, so the first match in ascending order is the
    // right tier. With ranks 1, 3 and 10, position 2 gets the tier of rank 3 and position 11 gets
    // nothing.
    for (const BattleSeasonRewardConfigItem* row : tiers(getConfigSeasonId(season)))
        if (row->getRank() >= position) return BattleSeasonRewardConfig::getItems(*row);
    return {};
}

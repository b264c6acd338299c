/*
 * Manages the daily attempts of the two combat modes and looks up their rewards. The attempts and
 * the number bought are kept per mode in the mission saver, under one shared refill time.
 * updateNum sets both modes back once per server day, and buyNum trades crystals for one more
 * attempt within the daily limit. The reward queries read only the config tables.
 */
#include "managers/CombatMgr.h"

#include <algorithm>
#include <set>

#include "base/util/EventDef.h"
#include "base/util/ServerClock.h"
#include "config/CombatBossrushConfig.h"
#include "config/CombatInfoConfig.h"
#include "config/CombatSurviveConfig.h"
#include "config/MissionInfoConfig.h"
#include "document/CombatItemSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "managers/GameDays.h"
#include "managers/ResultCode.h"

namespace {

constexpr int ENERGY_PRICE = 100;

const CombatInfoConfigItem* modeRow(int mode) { return CombatInfoConfig::getConfig()->getItemByConfigId(mode); }

}  // namespace

CombatMgr* CombatMgr::getInst() {
    static CombatMgr instance;
    return &instance;
}

int CombatMgr::getUnlockZoneId(int mode) const {
    const CombatInfoConfigItem* row = modeRow(mode);
    return row ? row->getUnlockZone() : -1;
}

int CombatMgr::getMaxNum(int mode) const {
    const CombatInfoConfigItem* row = modeRow(mode);
    return row ? row->getNumber() : -1;
}

void CombatMgr::updateNum() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Without a corrected clock or a document that is set up, the refill waits for a later call.
    if (!ServerClock::isServerTimeCorrected() || !data->isSetuped()) return;
    MissionStageSaver* missions = data->getMissionSaver();
    // A stored time at or after the server time also gives 0, so a clock that moves back grants no
    // second refill.
    if (GameDays::serverDayNum(missions->getCombatUpdateTime()) <= 0) return;
    missions->setCombatUpdateTime(ServerClock::getServerTime());
    for (int mode : {MODE_SURVIVAL, MODE_BOSS_RUSH}) {
        CombatItemSaver* combat = missions->createCombatItem(mode);
        // Overwrites the count, so attempts left over or bought yesterday do not carry over. A
        // mode without a row gets -1, which buyNum treats as none.
        combat->setNum(getMaxNum(mode));
        combat->setBuyNumTimes(0);
    }
    data->save();
}

int CombatMgr::getEnergyPrice(int) const { return ENERGY_PRICE; }

int CombatMgr::getBuyTimesLeft(int mode) const {
    return MAX_BUY_ENERGY_TIMES - GameDataMgr::getInst(0)->getMissionSaver()->getCombatItem(mode)->getBuyNumTimes();
}

int CombatMgr::buyNum(int mode) {
    // Rejects other modes before anything is charged and before createCombatItem is asked for a
    // record.
    if (mode != MODE_SURVIVAL && mode != MODE_BOSS_RUSH) return ResultCode::AT_MAXIMUM;
    if (getBuyTimesLeft(mode) < 1) return ResultCode::AT_MAXIMUM;
    GameDataMgr* data = GameDataMgr::getInst(0);
    const int price = getEnergyPrice(mode);
    if (data->getMaterial(GameConstants::MATERIAL_CRYSTAL) < price) return ResultCode::NOT_ENOUGH_CRYSTAL;
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -price, 0);
    CombatItemSaver* combat = data->getMissionSaver()->createCombatItem(mode);
    // -1 (before the first refill) counts as none: the bought attempt is the only one.
    combat->setNum(std::max(combat->getNum(), 0) + 1);
    combat->setBuyNumTimes(combat->getBuyNumTimes() + 1);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_updateCombat, nullptr);
    return ResultCode::OK;
}

int CombatMgr::getRewardId(int mode, int battleId) const {
    if (mode != MODE_SURVIVAL) return -1;
    const CombatSurviveConfigItem* battle = CombatSurviveConfig::getConfig()->getItemByConfigId(battleId);
    if (!battle) return -1;
    // Takes two steps: the survival battle names a mission, and the mission row holds the reward
    // id.
    const MissionInfoConfigItem* mission = MissionInfoConfig::getConfig()->getItemByConfigId(battle->getMission());
    return mission ? mission->getRewardId() : -1;
}

ItemAmounts CombatMgr::getBossRushRewardItems() const {
    // The set drops duplicates and sorts: waves with items 7, 3 and 7 yield 3 and 7 once each,
    // with the coins at their place in id order.
    std::set<int> ids;
    for (const CombatBossrushConfigItem* row : CombatBossrushConfig::getConfig()->rows) ids.insert(row->getItemId());
    ids.insert(GameConstants::MATERIAL_COIN);
    ItemAmounts items;
    for (int id : ids) items.emplace_back(id, 1);
    return items;
}

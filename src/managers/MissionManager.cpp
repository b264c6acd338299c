/*
 * Works out which mission the player fights next from the stage tables, and keeps the energy, the
 * held branch missions and the combat-mode attempts in the mission saver. A sequence id of 0
 * stands for the main mission, and other ids look up a held branch mission. The manager's own
 * fields hold just the current choice and the stage of the last main-mission lookup. Time passes
 * when a caller runs updateEnergy or updateMissions, since no timer runs here. Some methods save
 * the document themselves, while others, such as updateEnergy, costEnergy and startMission, leave
 * that to the caller.
 */
#include "managers/MissionManager.h"

#include <algorithm>
#include <vector>

#include "base/util/EventDef.h"
#include "base/util/GameRandom.h"
#include "config/BatteryPriceConfig.h"
#include "config/ConfigMath.h"
#include "config/MissionCubeSetConfig.h"
#include "config/MissionInfoConfig.h"
#include "config/StageInfoConfig.h"
#include "config/VipRankConfig.h"
#include "document/CombatItemSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MissionItemSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/base/Log.h"
#include "managers/GameDays.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "managers/ResultCode.h"

namespace {

// Both pointers may be null: without a difficulty source the normal difficulty is used, and
// without a claim handler claimMissionReward logs an error and gives nothing.
SelectedDifficulty* g_difficulty = nullptr;
CampaignMissionClaim* g_claim = nullptr;

// Weekly-mission kinds counted by a finished combat-mode battle.
constexpr int WEEKLY_SURVIVAL_PLAYED = 3;
constexpr int WEEKLY_BOSS_RUSH_PLAYED = 4;

// A VIP level that a shortened table no longer holds takes the highest row below it.
const VipRankConfigItem* vipRow() {
    return VipRankConfig::getConfig()->getRowAtMost(saverOf<PlayerSaver>()->getVipLevel());
}

const MissionInfoConfigItem* missionRow(int missionId) {
    return MissionInfoConfig::getConfig()->getItemByConfigId(missionId);
}

// The cubes of the mission's type that no held branch mission uses (one occurrence per mission).
std::vector<int> freeCubes(const MissionStageSaver& saver, int missionId) {
    const MissionInfoConfigItem* mission = missionRow(missionId);
    const int type = mission ? mission->getMissionType() : 0;
    std::vector<int> cubes;
    for (const MissionCubeSetConfigItem* row : MissionCubeSetConfig::getConfig()->getItemsByConfigId(type))
        cubes.push_back(row->getMapCubeId());
    // Each held mission removes at most one entry, so cubes 3, 3, 7 with one mission held on 3
    // still leave 3 and 7. A held cube outside this type's list removes nothing.
    for (const auto& [seqId, branch] : saver.getMissions()) {
        auto used = std::find(cubes.begin(), cubes.end(), branch->getCubeId());
        if (used != cubes.end()) cubes.erase(used);
    }
    return cubes;
}

}  // namespace

MissionManager* MissionManager::getInstance() {
    static MissionManager instance;
    return &instance;
}

void MissionManager::setSelectedDifficulty(SelectedDifficulty* source) { g_difficulty = source; }
void MissionManager::setCampaignMissionClaim(CampaignMissionClaim* claim) { g_claim = claim; }

void MissionManager::init() {
    currentMissionId_ = 0;
    currentSeqId_ = 0;
    rememberedStageId_ = -1;
}

int MissionManager::selectedDifficulty() const {
    if (g_difficulty == nullptr) {
        static bool warned = false;
        if (!warned) QV_LOGW("managers: no difficulty selection registered; the normal difficulty is used");
        warned = true;
        return 0;
    }
    const int difficulty = g_difficulty->getDifficultTabId();
    // A tab id outside 0 to 2 falls back to normal.
    return (difficulty >= 0 && difficulty <= 2) ? difficulty : 0;
}

MissionStageSaver* MissionManager::saver() const { return GameDataMgr::getInst(0)->getMissionSaver(); }

// The boss mission replaces the normal one once the experience reaches the stage's requirement:
// with a requirement of 10, 9 gives the normal mission and 10 the boss. Returns 0 when the reached
// stage has no row.
int MissionManager::getMainMissionId() {
    const int difficulty = selectedDifficulty();
    const int stage = saver()->getDifficultStageId(difficulty);
    const StageInfoConfigItem* row = StageInfoConfig::getConfig()->getItemByConfigId(stage);
    if (!row) {
        rememberedStageId_ = -1;
        return 0;
    }
    rememberedStageId_ = stage;
    if (saver()->getDifficultExp(difficulty) >= row->getMissionExp())
        return StageInfoConfig::getBossMission(*row, difficulty);
    return row->getNormalMission();
}

// Needs an earlier getMainMissionId for the same difficulty: the stage is the remembered one,
// while the experience is read afresh for the tab selected now.
bool MissionManager::isMainBossMission() const {
    const StageInfoConfigItem* row = StageInfoConfig::getConfig()->getItemByConfigId(rememberedStageId_);
    return row != nullptr && saver()->getDifficultExp(selectedDifficulty()) >= row->getMissionExp();
}

int MissionManager::getMainMissionFullExp(int stageId) const {
    const StageInfoConfigItem* row = StageInfoConfig::getConfig()->getItemByConfigId(stageId);
    return row ? row->getMissionExp() : 0;
}

const StageInfoConfigItem* MissionManager::getNormalStageConfigItem(int difficulty) const {
    return StageInfoConfig::getConfig()->getItemOrLower(saver()->getDifficultStageId(difficulty));
}

// Meant for a reached stage id: having no row for it is what counts as clear, as happens past the
// last stage of the table.
bool MissionManager::isMapClear(int stageId) const {
    return StageInfoConfig::getConfig()->getItemByConfigId(stageId) == nullptr;
}

bool MissionManager::isDifficultUnlock(int difficulty) const {
    if (difficulty < 0 || difficulty > 2) return false;
    // The thresholds are compared with one shared stage: a reached stage of 30 opens difficulties
    // 0 and 1, while 2 waits for stage 50.
    return saver()->getStageId() >= DIFFCULT_UNLOCK_STAGE_ID[difficulty];
}

int MissionManager::getMissionType(int missionId) const {
    const MissionInfoConfigItem* row = missionRow(missionId);
    return row ? row->getMissionType() : 0;
}

int MissionManager::getMissionRewardId(int missionId) {
    // Asking for mission 0 also refreshes the remembered stage, which is why this lookup is not
    // const.
    const MissionInfoConfigItem* row = missionRow(missionId == 0 ? getMainMissionId() : missionId);
    return row ? row->getRewardId() : 0;
}

int MissionManager::getCurrentBattleBg() {
    // Fills in the main mission when none has been chosen yet; the id then stays until another
    // mission is taken or claimed, or init runs.
    if (currentMissionId_ == 0) currentMissionId_ = getMainMissionId();
    const MissionInfoConfigItem* row = missionRow(currentMissionId_);
    return row ? row->getSceneId() : 0;
}

void MissionManager::takeMission(int seqId) {
    if (seqId == 0) {
        currentMissionId_ = getMainMissionId();
    } else if (const MissionItemSaver* branch = saver()->getMissionItem(seqId)) {
        currentMissionId_ = branch->getMissionId();
    }
    currentSeqId_ = seqId;
}

int MissionManager::getMissionExpireLeft(int seqId) const {
    const MissionItemSaver* branch = seqId == 0 ? nullptr : saver()->getMissionItem(seqId);
    if (!branch) return 0;
    return GameDays::secondsLeft(branch->getExpireTime(), 0, GameDays::deviceNow());
}

// The current mission and sequence id change even when no handler is registered. The stage passed
// on is that of the selected difficulty, for branch missions too. The events go out after the
// processing, so that listeners read the results of the win.
void MissionManager::claimMissionReward(int seqId) {
    currentSeqId_ = seqId;
    if (seqId == 0) {
        currentMissionId_ = getMainMissionId();
    } else {
        const MissionItemSaver* branch = saver()->getMissionItem(seqId);
        currentMissionId_ = branch ? branch->getMissionId() : 0;
    }
    if (g_claim == nullptr) {
        QV_LOGE("managers: no campaign mission registered; the reward of mission %d is not claimed", currentMissionId_);
        return;
    }
    g_claim->processWonMission(saver()->getDifficultStageId(selectedDifficulty()), currentMissionId_);
    GameDataMgr::updateEvent(EventDef::UI_dailyMissionUpdate, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_updateMainMission, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
}

int MissionManager::getEnergy() const { return saver()->getEnergyCount(); }

int MissionManager::getEnergyFull() const {
    const VipRankConfigItem* vip = vipRow();
    return vip ? vip->getEnergyMax() : 0;
}

// Turns elapsed time into points and keeps the remainder. With an energy time of 1000 and now at
// 1800, 800 / 360 gives 2 points and the time moves to 1720, so 80 seconds already count towards
// the next point.
void MissionManager::updateEnergy() {
    MissionStageSaver* s = saver();
    const int64_t now = GameDays::deviceNow();
    const int64_t elapsed = subtractSaturating(now, s->getEnergyTime());
    const int64_t missing = int64_t{getEnergyFull()} - s->getEnergyCount();
    // Also covers a clock set back (negative elapsed time) and energy bought beyond the cap
    // (negative missing); in both cases the stored time stays as it is.
    if (elapsed < ENERGY_COOL_DOWN || missing <= 0) return;
    // One point per whole cool-down, up to the cap; the time moves on by the points added.
    const int64_t points = std::min(elapsed / ENERGY_COOL_DOWN, missing);
    s->setEnergyTime(s->getEnergyTime() + points * ENERGY_COOL_DOWN);
    s->setEnergyCount(static_cast<int>(s->getEnergyCount() + points));
    ManagerHooks::redDots().checkEnergy();
}

int MissionManager::getNextEnergyRecoverLeft() const {
    const MissionStageSaver* s = saver();
    if (s->getEnergyCount() >= getEnergyFull()) return 0;
    return GameDays::secondsLeft(s->getEnergyTime(), ENERGY_COOL_DOWN, GameDays::deviceNow());
}

int MissionManager::costEnergy(int amount) {
    MissionStageSaver* s = saver();
    if (s->getEnergyCount() < amount) return 0;
    // The stored time stands still while the energy is full, so recovery has to restart at the
    // moment of spending. Otherwise an hour spent full would refund up to 3600 / 360 = 10 points
    // at the next update. The test must come before the count is lowered.
    if (s->getEnergyCount() >= getEnergyFull()) s->setEnergyTime(GameDays::deviceNow());
    s->setEnergyCount(s->getEnergyCount() - amount);
    ManagerHooks::redDots().checkEnergy();
    return 1;
}

int MissionManager::getCostEnergy() const {
    const StageInfoConfigItem* row = getNormalStageConfigItem(selectedDifficulty());
    return row ? row->getEnergyCost() : MISSION_SEARCH_COST_ENERGY;
}

// The first call on a new day clears the purchase count. getEnergyPrice reads that count without
// checking the day, so call this first, as buyEnergy does, or the price may follow an earlier
// day's purchases.
int MissionManager::getEnergyBuyTimesLeft() {
    MissionStageSaver* s = saver();
    const int64_t now = GameDays::deviceNow();
    if (GameDays::isNewDay(s->getEnergyBuyUpdate(), now)) {
        s->setEnergyBuyTimes(0);
        s->setEnergyBuyUpdate(now);
    }
    // An empty VIP table allows no purchase; a lowered limit leaves none, never fewer.
    const VipRankConfigItem* vip = vipRow();
    return std::max(0, (vip ? vip->getBattery() : 0) - s->getEnergyBuyTimes());
}

int MissionManager::getEnergyPrice() const {
    const BatteryPriceConfigItem* row =
        BatteryPriceConfig::getConfig()->getItemForPurchase(saver()->getEnergyBuyTimes());
    return row ? row->getPrice() : -1;
}

// Refusals come before any energy or material changes. The bought energy is not held to the VIP
// cap, only to the range of int, and battery purchases leave the daily count alone.
int MissionManager::buyEnergy(bool battery) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    MissionStageSaver* s = saver();
    if (battery) {
        if (data->getMaterial(GameConstants::MATERIAL_BATTERY) < RECHARGE_COST_BATTERY)
            return ResultCode::NOT_ENOUGH_MATERIAL;
        s->setEnergyCount(saturatingAdd(s->getEnergyCount(), ENERGY_RECHARGE_COUNT));
        data->updateMaterial(GameConstants::MATERIAL_BATTERY, -RECHARGE_COST_BATTERY, 0);
    } else {
        if (getEnergyBuyTimesLeft() < 1) return ResultCode::AT_MAXIMUM;
        const int price = getEnergyPrice();
        if (price < 0) return ResultCode::AT_MAXIMUM;
        if (data->getMaterial(GameConstants::MATERIAL_CRYSTAL) < price) return ResultCode::NOT_ENOUGH_CRYSTAL;
        s->setEnergyCount(saturatingAdd(s->getEnergyCount(), ENERGY_RECHARGE_COUNT));
        data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -price, 0);
        // Raised after the price was read, because the count selects the price row.
        s->setEnergyBuyTimes(s->getEnergyBuyTimes() + 1);
    }
    data->save();
    ManagerHooks::redDots().checkEnergy();
    return ResultCode::OK;
}

int MissionManager::getBranchMission() const {
    if (static_cast<int>(saver()->getMissions().size()) >= MISSION_BRANCH_MAX_NUMBER) return -1;
    // Candidates come from the reached stage of the normal difficulty, whichever tab is selected,
    // although getCostEnergy follows the selected tab.
    const StageInfoConfigItem* row = getNormalStageConfigItem(0);
    if (!row) return -1;
    // A piece without a mission id (0) names no mission.
    std::vector<int> candidates = StageInfoConfig::getSearchMissions(*row);
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), [](int id) { return id <= 0; }),
                     candidates.end());
    if (candidates.empty()) return -1;
    // The list is not empty here, so the index lies between 0 and size - 1. An id listed twice is
    // twice as likely, and each call makes a new draw.
    const int index = gameRandomStream().nextInt(static_cast<int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)];
}

int MissionManager::allocMissionCube(int missionId) const {
    const std::vector<int> cubes = freeCubes(*saver(), missionId);
    if (cubes.empty()) return -1;
    const int index = gameRandomStream().nextInt(static_cast<int32_t>(cubes.size()));
    return cubes[static_cast<std::size_t>(index)];
}

// The energy is the last thing that can refuse a search, so a result of 5 costs nothing. The
// mission id is drawn once and reused, because a second getBranchMission could name another
// mission with different cubes.
int MissionManager::searchMission() {
    const int missionId = getBranchMission();
    if (missionId == -1) return 5;
    // Refused before the energy is spent when no cube is free.
    if (freeCubes(*saver(), missionId).empty()) return 5;
    if (costEnergy(getCostEnergy()) == 0) return 4;
    const int cube = allocMissionCube(missionId);
    saver()->addMission(missionId, GameDays::deviceNow() + BRANCH_MISSION_LIFETIME, cube);
    GameDataMgr::getInst(0)->save();
    return 0;
}

void MissionManager::updateMissions() {
    MissionStageSaver* s = saver();
    const int64_t now = GameDays::deviceNow();
    // Ids are collected first, since removing entries while walking the map could invalidate the
    // loop's iterator. A mission whose expiry equals now is still kept.
    std::vector<int> expired;
    for (const auto& [seqId, branch] : s->getMissions())
        if (branch->getExpireTime() < now) expired.push_back(seqId);
    // With nothing expired there is no event and no save, which keeps frequent calls cheap.
    if (expired.empty()) return;
    for (int seqId : expired) s->removeMission(seqId);
    GameDataMgr::updateEvent(EventDef::UI_dailyMissionUpdate, nullptr);
    GameDataMgr::getInst(0)->save();
}

// The stage argument is ignored. Modes 1 and 2 have limited attempts; a check-only call leaves the
// count and the weekly progress untouched, and a real start lowers the first by one and raises the
// second by one.
int MissionManager::startMission(int, int mode, bool checkOnly) {
    if (mode != 1 && mode != 2) return 1;
    const CombatItemSaver* combat = saver()->getCombatItem(mode);
    if (combat->getNum() < 1) return 0;
    if (checkOnly) return 1;
    saver()->createCombatItem(mode)->setNum(combat->getNum() - 1);
    GameEventMgr::getInstance()->addWeeklyMissionExp(mode == 1 ? WEEKLY_SURVIVAL_PLAYED : WEEKLY_BOSS_RUSH_PLAYED, 1);
    return 1;
}

/*
 * Plays boss waves in turn. Each update releases due spawns through the base class, then moves the
 * wave state: waiting for the next wave time, or on the field until all spawns are out and the
 * monsters are gone. Loading a wave replaces the spawn list, rates and boss hit points and tops up
 * the countdown. The result turns the wave number and boss damage into a score, which also sets
 * the coin reward.
 */
#include "battle/model/MissionBossRush.h"

#include <algorithm>
#include <cmath>

#include "battle/model/BattleModel.h"
#include "battle/model/BattleServices.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "config/CombatBossrushConfig.h"
#include "config/MissionCustomConfig.h"
#include "document/CombatItemSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/base/Log.h"
#include "managers/MissionManager.h"

namespace {

constexpr int kBossRushCombat = 2;

}  // namespace

MissionBossRush::MissionBossRush(std::function<void()> onNewWave) : onNewWave_(std::move(onNewWave)) {}

void MissionBossRush::init(int stageId, int missionId, int battleIndex) {
    MissionBase::init(stageId, missionId, battleIndex);
    const CombatBossrushConfig* table = CombatBossrushConfig::getConfig();
    // The stage id serves as the number of the first wave.
    wave_ = stageId;
    totalWaves_ = static_cast<int>(table->rows.size());
    nextWaveTime_ = START_DELAY;
    deadTime_ = DEAD_TIME;
    firstWave_ = true;
    waveOnField_ = false;
    loaded_ = table->getItemByConfigId(stageId) != nullptr;
    if (!loaded_) {
        QV_LOGE("MissionBossRush: no wave row %d; the mission is empty", stageId);
        return;
    }
    // No wave is loaded here; updateWave() loads the first one once the start delay has passed.
    initNormalZombie();
    initCustomZombie();
    initFormZombie();
}

void MissionBossRush::initCustomZombie() {
    warning_ = true;
    waveGap_ = WAVE_GAP;
}

void MissionBossRush::initParams() { loadWave(); }

void MissionBossRush::loadWave() {
    nextCustom_ = 0;
    const CombatBossrushConfigItem* row = CombatBossrushConfig::getConfig()->getItemByConfigId(wave_);
    if (!row) {
        QV_LOGE("MissionBossRush: wave %d has no row; it brings nothing", wave_);
        return;
    }
    hpRate_ = static_cast<float>(row->getHpRate());
    atkRate_ = static_cast<float>(row->getAtkRate());
    const auto rows = MissionCustomConfig::getConfig()->getItemsByConfigId(row->getCustomId());
    if (rows.empty()) return;
    customSpawns_.clear();
    customIds_.clear();
    for (const MissionCustomConfigItem* spawn : rows) {
        // The start time is the current moment, and spawnDueCustoms() wants a time strictly past
        // it, so the monsters appear on a later update.
        customSpawns_.push_back(
            {spawn->getMosterid(), spawn->getQuantity(), currentTime_, spawn->getBossFlag(), spawn->getBossParam()});
        customIds_.push_back(spawn->getMosterid());
    }
    fillModelIds();
    // Comes after the rates and spawns are set, since bossFullHp() multiplies the two.
    if (battle_ && battle_->getBossBloodModel()) battle_->getBossBloodModel()->setFullHp(bossFullHp());
    waveOnField_ = true;
}

void MissionBossRush::update(float dt) {
    if (isFinished()) return;
    MissionBase::update(dt);
    updateWave(dt);
}

void MissionBossRush::updateCustom(float) { spawnDueCustoms(); }

void MissionBossRush::updateWave(float dt) {
    if (waveOnField_) {
        deadTime_ = static_cast<int>(static_cast<float>(deadTime_) - dt * 1000.0f);
        // Before its spawns are out the field is still empty and would pass for a cleared wave.
        if (nextCustom_ < customSpawns_.size()) return;
        if (battle_ && battle_->getMonsterModelMgr()->isClear()) {
            waveOnField_ = false;
            nextWaveTime_ = currentTime_ + waveGap_;
        }
        return;
    }
    if (currentTime_ <= nextWaveTime_) return;
    // The first wave keeps the number given by init(); only later ones advance it.
    if (!firstWave_) ++wave_;
    firstWave_ = false;
    loadWave();
    // A new wave at 42000 ms left raises the countdown to 47000, while 58000 stops at the 60000
    // cap.
    deadTime_ = std::min(DEAD_TIME, std::max(0, deadTime_ + WAVE_BONUS));
    // Called after loading, so the listener sees the new wave's number and countdown.
    if (onNewWave_) onNewWave_();
}

bool MissionBossRush::isFinished() {
    if (deadTime_ < 1) return true;
    // Only a wave that has come can be the last one.
    return !firstWave_ && nextCustom_ >= customSpawns_.size() && wave_ >= totalWaves_;
}

int MissionBossRush::bossPercent() const {
    const BossBloodModel* blood = battle_ ? battle_->getBossBloodModel() : nullptr;
    if (!blood || blood->getFullHp() <= 0) return 0;
    const double full = blood->getFullHp();
    const double taken = full - blood->getHp();
    // Rounds up, so slight damage counts: 1 of 1000 taken gives 0.1 + 0.99999, cut to 1, while an
    // untouched boss gives 0.
    const double percent = std::trunc(taken * 100.0 / full + 0.99999);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void MissionBossRush::processResult(bool win) {
    if (!battle_ || battle_->getBattleIndex() != 0) return;
    // Reaching wave 4 with 37 percent of its boss taken scores 337. It must be set before the
    // rewards are built, which pay it out as coins.
    score_ = (wave_ - 1) * 100 + bossPercent();
    GameDataMgr* local = GameDataMgr::getInst(0);
    CombatItemSaver* best =
        local->getMissionSaver() ? local->getMissionSaver()->createCombatItem(kBossRushCombat) : nullptr;
    if (best && best->getScore() < score_) {
        best->setScore(score_);
        // Only a better score moves the stored stage, which lies five waves behind the one
        // reached: wave 9 stores 4, and waves 1 to 6 store 1.
        best->setStageId(wave_ < 6 ? 1 : wave_ - 5);
    }
    BattleServices::commitScore();
    const ItemAmounts items = getPreviewRewardItems();
    MissionManager::getInstance()->startMission(1, 2, false);
    local->updateMaterials(items, 3, true);
    MissionBase::processResult(win);
    local->save();
    BattleServices::uploadDocument(false);
}

ItemAmounts MissionBossRush::getPreviewRewardItems() {
    ItemAmounts items;
    // The inner maximum keeps the upper bound from falling below 1 when the table is empty, as
    // std::clamp needs ordered bounds.
    const int wave = std::clamp(wave_, 1, std::max(1, totalWaves_));
    const CombatBossrushConfigItem* row = CombatBossrushConfig::getConfig()->getItemByConfigId(wave);
    items.emplace_back(GameConstants::MATERIAL_COIN, score_);
    if (row) items.emplace_back(row->getItemId(), row->getItemNum());
    return items;
}

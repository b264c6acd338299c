/*
 * Runs a mission from two config rows: the stage row gives rates, growth and formation size and
 * names the mission row, which gives monster ids, scripted spawns and the reward. init looks up
 * both before the four init steps, because those dereference them unchecked. Each frame only hands
 * over to the base class's periodic and scripted spawners. At the end processResult turns time
 * held and outcome into cups, items and coins, then saves.
 */
#include "battle/model/MissionPk.h"

#include "battle/model/BattleData.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleServices.h"
#include "battle/model/BossBloodModel.h"
#include "config/BattleInfoConfig.h"
#include "config/MissionInfoConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "engine/base/Log.h"
#include "managers/ChampionshipMgr.h"

void MissionPk::init(int stageId, int missionId, int battleIndex) {
    MissionBase::init(stageId, missionId, battleIndex);
    cupOffset_ = 0;
    info_ = BattleInfoConfig::getConfig()->getItemByConfigId(stageId);
    if (!info_) {
        QV_LOGE("MissionPk: no championship stage %d; the mission is empty", stageId);
        return;
    }
    mission_ = MissionInfoConfig::getConfig()->getItemByConfigId(info_->getMission());
    if (!mission_) {
        QV_LOGE("MissionPk: no mission row %d; the mission is empty", info_->getMission());
        return;
    }
    initNormalZombie();
    initCustomZombie();
    initFormZombie();
    initParams();
}

void MissionPk::initNormalZombie() {
    normalIds_ = MissionInfoConfig::getNormalMonsters(*mission_);
    normalInterval_ = intervalOfRate(info_->getZombieSec(), "MissionPk");
    nextNormalTime_ = normalInterval_;
    growthBefore_ = info_->getHpGrowthSec();
    growthAfter_ = static_cast<float>(info_->getHpGrowthFinal());
    levelUpTime_ = secondsToMs(info_->getLvUpTime());
}

void MissionPk::initCustomZombie() { loadCustomSpawns(mission_->getCustomId()); }

void MissionPk::initFormZombie() {
    formationSize_ = info_->getFormationAmount();
    nextPeriodicFormation_ = PERIODIC_FORMATION_MS;
}

void MissionPk::initParams() {
    GameDataMgr* local = GameDataMgr::getInst(0);
    // Without a set-up local document this leaves both rates as they were and skips the model ids
    // and the boss bar.
    if (!local || !local->isSetuped() || !local->getMissionSaver()) return;
    hpRate_ = static_cast<float>(info_->getHpRate());
    atkRate_ = info_->getAttackRate();
    fillModelIds();
    if (battle_ && battle_->getBossBloodModel()) battle_->getBossBloodModel()->setFullHp(bossFullHp());
}

// Growth is per second while times are in milliseconds, hence the divisions. The two branches meet
// at levelUpTime_, so the rate never jumps. With a base of 1, growths of 0.01 and 0.05 and a
// level-up at 60000, the time 90000 gives 1 + 0.6 + 1.5 = 3.1.
float MissionPk::getHpRate() {
    const float t = static_cast<float>(currentTime_);
    const float lvUp = static_cast<float>(levelUpTime_);
    if (currentTime_ <= levelUpTime_) return hpRate_ + t * growthBefore_ / 1000.0f;
    return hpRate_ + lvUp * growthBefore_ / 1000.0f + (t - lvUp) * growthAfter_ / 1000.0f;
}

void MissionPk::updateMonster(float) { updatePeriodicMonsters(); }

void MissionPk::updateCustom(float) { updateScriptedSpawns(); }

void MissionPk::processResult(bool win) {
    // Only battle index 0 settles the result; in a battle with another index cupOffset_ stays at
    // the 0 set by init.
    if (!info_ || !battle_ || battle_->getBattleIndex() != 0) return;
    GameDataMgr* local = GameDataMgr::getInst(0);
    cupOffset_ = ChampionshipMgr::getInst()->processResult(info_->getConfigId(), currentTime_ / 1000, win);
    // Kept in the document with the result, so that no restart before the commit loses it.
    BattleServices::keepCupChange(cupOffset_);
    // The result page shows what was credited.
    rewardItems_ = win ? getPreviewRewardItems() : ItemAmounts{};
    local->updateMaterials(rewardItems_, 0, true);
    // The coins collected are credited win or lose.
    local->updateMaterial(GameConstants::MATERIAL_COIN, battle_->getData()->getCoin(), 0);
    // Emptied right after the credit, so that the same coins are not counted again.
    battle_->getData()->resetCoin();
    local->save();
}

ItemAmounts MissionPk::getPreviewRewardItems() {
    return mission_ ? customRewardItems(mission_->getRewardId()) : ItemAmounts{};
}

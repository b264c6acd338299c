/*
 * Runs a stage battle from a stage row, which gives rates and formations, and a mission row, which
 * gives monsters, scripted spawns and rewards. Setup loads both rows, then the three monster
 * streams, then the strength factors that depend on them. During battle, formations and normal
 * monsters share one hook and scripted spawns use the other. The result updates progress first,
 * then grants rewards and coins, and saves the document last.
 */
#include "battle/model/MissionNormal.h"

#include <algorithm>
#include <limits>

#include "battle/model/BattleData.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleServices.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/MonsterGenerator.h"
#include "config/MissionCustomConfig.h"
#include "config/MissionInfoConfig.h"
#include "config/RewardCustomConfig.h"
#include "config/StageInfoConfig.h"
#include "config/ZombieFormationConfig.h"
#include "document/DocumentServices.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MissionItemSaver.h"
#include "document/MissionStageSaver.h"
#include "engine/base/Log.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerHooks.h"
#include "managers/MineMgr.h"
#include "managers/MissionManager.h"
#include "managers/PlayerMgr.h"

namespace {

MissionStageSaver* localMissionSaver() {
    // Yields null until the local document is set up, so callers must check it.
    GameDataMgr* data = GameDataMgr::getInst(0);
    return data && data->isSetuped() ? data->getMissionSaver() : nullptr;
}

}  // namespace

void MissionNormal::init(int stageId, int missionId, int battleIndex) {
    MissionBase::init(stageId, missionId, battleIndex);
    difficulty_ = BattleServices::selectedDifficulty();
    stage_ = MissionManager::getInstance()->getNormalStageConfigItem(difficulty_);
    if (!stage_) {
        QV_LOGE("MissionNormal: no stage row for difficulty %d; the mission is empty", difficulty_);
        return;
    }
    mission_ = MissionInfoConfig::getConfig()->getItemByConfigId(missionId);
    if (!mission_) {
        QV_LOGE("MissionNormal: no mission row %d; the mission is empty", missionId);
        return;
    }
    // Reached only with both rows present, since these steps use them unchecked. initParams()
    // comes last because it reads the ids and spawns loaded by the others.
    initNormalZombie();
    initCustomZombie();
    initFormZombie();
    initParams();
}

void MissionNormal::initNormalZombie() {
    normalIds_ = MissionInfoConfig::getNormalMonsters(*mission_);
    normalInterval_ = intervalOfRate(stage_->getZombieSec(), "MissionNormal");
    // The first normal monster waits one whole interval: at 2000 ms it comes just after 2000, not
    // at the start.
    nextNormalTime_ = normalInterval_;
}

void MissionNormal::initCustomZombie() { loadCustomSpawns(mission_->getCustomId()); }

void MissionNormal::initFormZombie() {
    formationSize_ = stage_->getFormationAmount();
    // Cleared before the row lookup, so that a missing formation leaves an empty list rather than
    // the times of an earlier setup.
    formationTimes_.clear();
    nextFormation_ = 0;
    totalTime_ = 0;
    const ZombieFormationConfigItem* formation =
        ZombieFormationConfig::getConfig()->getItemByConfigId(stage_->getFormationId());
    if (!formation) {
        QV_LOGW("MissionNormal: stage %d has no formation row %d: no formations and no normal monsters",
                stage_->getConfigId(), stage_->getFormationId());
        return;
    }
    formationTimes_ = ZombieFormationConfig::getFormationTimesMs(*formation);
    // The mission's total time is that of its last listed formation.
    if (!formationTimes_.empty()) totalTime_ = formationTimes_.back();
}

void MissionNormal::initParams() {
    MissionStageSaver* saver = localMissionSaver();
    // Without a document the rates and the model list stay as they were.
    if (!saver) return;
    videoBonus_ = false;
    const int exp = saver->getDifficultExp(difficulty_);
    // Side missions have 0.8 of the hit points; the attack rate is not reduced.
    const float k = MissionManager::getInstance()->isMainMission() ? 1.0f : 0.8f;
    hpRate_ = k * StageInfoConfig::getHpFactor(*stage_, difficulty_, exp);
    atkRate_ = static_cast<float>(StageInfoConfig::getAttackFactor(*stage_, exp));
    fillModelIds();
    // Needs the new hit-point rate, which bossFullHp() applies to each boss.
    if (battle_ && battle_->getBossBloodModel()) battle_->getBossBloodModel()->setFullHp(bossFullHp());
}

void MissionNormal::updateMonster(float) {
    // Once the last formation has come, normal monsters stop too.
    if (nextFormation_ >= formationTimes_.size()) return;
    if (formationTimes_[nextFormation_] < currentTime_) {
        // One formation at most per update, even if several times have passed.
        spawnFormation();
        ++nextFormation_;
    }
    updateNormalMonsters();
}

void MissionNormal::updateCustom(float) { updateScriptedSpawns(); }

bool MissionNormal::isFinished() {
    // Tells only that the script has nothing more to bring; monsters may still be on the field.
    return nextFormation_ >= formationTimes_.size() && nextCustom_ >= customSpawns_.size();
}

ItemAmounts MissionNormal::getPreviewRewardItems() {
    ItemAmounts items;
    if (!mission_) return items;
    const RewardCustomConfigItem* row = RewardCustomConfig::getConfig()->getItemByConfigId(mission_->getRewardId());
    if (!row) return items;
    // With the bonus a reward of 3 becomes 6. The flag is cleared in initParams() and set in
    // processResult(), so a preview during battle shows the plain amounts.
    const int m = videoBonus_ ? 2 : 1;
    for (const ConfigItemPair& pair : RewardCustomConfig::getItems(*row))
        items.emplace_back(pair.first, pair.second * m);
    return items;
}

// Called for every win, main missions included. Worker rewards also count as achievement progress,
// at the doubled amount if the bonus applies.
void MissionNormal::processBranchMissionResult() {
    for (const ItemAmount& item : getPreviewRewardItems()) {
        if (item.first == GameConstants::MATERIAL_WORKER) DocumentServices::addAchievementExp(4, item.second);
    }
}

void MissionNormal::processResult(bool win) {
    MissionStageSaver* saver = localMissionSaver();
    if (!saver) return;
    if (!isLoaded()) {
        // A mission without its rows grants nothing.
        QV_LOGE("MissionNormal: the mission has no stage or mission row; its result grants nothing");
        return;
    }
    MissionManager* missions = MissionManager::getInstance();
    GameDataMgr* data = GameDataMgr::getInst(0);
    const bool main = mission_->getMissionType() == 0;
    const int reason = main ? 1 : 2;
    // Boss battles of the main line are reported whether won or lost; stage 7 on difficulty 2 is
    // reported as 207.
    if (battle_ && main && missions->isMainBossMission()) {
        ManagerHooks::statistics().stage(stage_->getConfigId() + difficulty_ * 100, false, win, currentTime_ / 1000,
                                         battle_->getData()->isUseSpecialSkill());
    }
    // Stays 0 for a main win that was not a boss battle.
    int honorExp = 0;
    if (win && !main) {
        const int seq = missions->getCurrentMissionSeqId();
        const MissionItemSaver* item = saver->getMissionItem(seq);
        // Read before the mission is removed from the saver, and before the rewards below are
        // built, which depend on it.
        videoBonus_ = item && item->getViewedVideoAd();
        saver->removeMission(seq);
        DocumentServices::addAchievementExp(5, 1);
        honorExp = mission_->getPlayerExp();
        GameEventMgr::getInstance()->addWeeklyMissionExp(5, 1);
    }
    if (win && main) {
        const bool boss = missions->isMainBossMission();
        // Each main win adds 5 up to the stage's limit: with a limit of 20, 15 becomes 20 and 18
        // also becomes 20.
        saver->setDifficultExp(difficulty_, std::min(saver->getDifficultExp(difficulty_) + 5, stage_->getMissionExp()));
        if (boss) {
            saver->setDifficultStageId(difficulty_, saver->getDifficultStageId(difficulty_) + 1);
            // The next stage starts from no experience, replacing the value just added above.
            saver->setDifficultExp(difficulty_, 0);
            honorExp = stage_->getPlayerExp();
            // The unlock checks follow progress on difficulty 0 only.
            if (difficulty_ == 0) {
                DocumentServices::addAchievementExp(1, saver->getStageId() - 1);
                MineMgr::getInst()->checkUnlock();
                ManagerHooks::redDots().checkCombat();
                data->checkWeaponUnlock();
            }
        }
        saver->setStageClearTimes(saver->getStageClearTimes() + 1);
        ManagerHooks::statistics().setStageId();
    }
    if (win) {
        // Kept in the member so that getRewardItems() returns what was granted; a loss empties it.
        rewardItems_ = getPreviewRewardItems();
        PlayerMgr::getInstance()->addHonorExp(honorExp);
        data->updateMaterials(rewardItems_, reason, true);
        processBranchMissionResult();
        BattleServices::uploadDocument(false);
    } else {
        rewardItems_.clear();
    }
    ManagerHooks::ratePopup().setRatePopup(win);
    if (battle_) {
        // Coins collected in battle are paid on a loss as well. Resetting them afterwards keeps
        // them from being paid again.
        data->updateMaterial(GameConstants::MATERIAL_COIN, battle_->getData()->getCoin(), reason);
        battle_->getData()->resetCoin();
    }
    MissionBase::processResult(win);
    // Saved after the base class has added its weekly progress, so that the stored document
    // follows all the changes above.
    data->save();
}

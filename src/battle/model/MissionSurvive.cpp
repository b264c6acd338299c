/*
 * Runs a timed mission that keeps two scores: a live one, recomputed by update each frame, and a
 * final one, which processResult computes afresh and stores over it. The survival row supplies
 * rates, duration and score factors and names the mission row with monsters, scripted spawns and
 * reward. init needs both rows before its four steps run, as they use them unchecked. The final
 * score decides the coins and the record; the items are credited after that, and the save comes
 * last.
 */
#include "battle/model/MissionSurvive.h"

#include <algorithm>
#include <cmath>

#include "battle/model/BattleData.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleServices.h"
#include "config/CombatSurviveConfig.h"
#include "config/MissionInfoConfig.h"
#include "document/CombatItemSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/base/Log.h"
#include "managers/MissionManager.h"

namespace {

constexpr int kSurvivalCombat = 1;

// Converts by cutting off the fraction, with the limits handled first because casting an
// out-of-range double to int is undefined. The negated comparison also catches NaN, which becomes
// 0; 3e9 becomes the largest int.
int truncToIntSaturated(double value) {
    if (!(value > -2147483648.0)) return value != value ? 0 : std::numeric_limits<int>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

void MissionSurvive::init(int stageId, int missionId, int battleIndex) {
    MissionBase::init(stageId, missionId, battleIndex);
    survive_ = CombatSurviveConfig::getConfig()->getItemByConfigId(stageId);
    if (!survive_) {
        QV_LOGE("MissionSurvive: no survival row %d; the mission is empty", stageId);
        return;
    }
    mission_ = MissionInfoConfig::getConfig()->getItemByConfigId(survive_->getMission());
    if (!mission_) {
        QV_LOGE("MissionSurvive: no mission row %d; the mission is empty", survive_->getMission());
        return;
    }
    initNormalZombie();
    initCustomZombie();
    initFormZombie();
    initParams();
}

void MissionSurvive::initNormalZombie() {
    normalIds_ = MissionInfoConfig::getNormalMonsters(*mission_);
    normalInterval_ = intervalOfRate(survive_->getZombieSec(), "MissionSurvive");
    nextNormalTime_ = normalInterval_;
}

void MissionSurvive::initCustomZombie() { loadCustomSpawns(mission_->getCustomId()); }

void MissionSurvive::initFormZombie() {
    formationSize_ = survive_->getFormationAmount();
    totalTime_ = secondsToMs(survive_->getTimeSec());
    nextPeriodicFormation_ = PERIODIC_FORMATION_MS;
}

void MissionSurvive::initParams() {
    hpRate_ = static_cast<float>(survive_->getHpRate());
    atkRate_ = static_cast<float>(survive_->getAttackRate());
    fillModelIds();
}

// Grows linearly with battle time, without a step: a base of 1 and a growth of 0.02 give 1.6 at
// 30000 ms. Without a survival row the base rate stands alone.
float MissionSurvive::getHpRate() {
    const float growth = survive_ ? survive_->getHpGrowthSec() : 0.0f;
    return hpRate_ + static_cast<float>(currentTime_) / 1000.0f * growth;
}

void MissionSurvive::update(float dt) {
    // Once finished, the live score stays as the last frame left it.
    if (finished_) return;
    MissionBase::update(dt);
    const int kills = battle_ ? battle_->getData()->getKills() : 0;
    // The live score counts fractions of a second until the final truncation. The sum is made in
    // double, so large factors saturate instead of overflowing.
    score_ = truncToIntSaturated(
        static_cast<double>(survive_ ? survive_->getScoreBase() : 0) +
        static_cast<double>(survive_ ? survive_->getTimeRate() : 0.0f) * currentTime_ / 1000.0 + kills);
    if (currentTime_ >= totalTime_) finished_ = true;
}

void MissionSurvive::updateMonster(float) { updatePeriodicMonsters(); }

void MissionSurvive::updateCustom(float) { updateScriptedSpawns(); }

int MissionSurvive::finalScore(int currentTime, int kills) const {
    if (!survive_) return 0;
    // Time past the limit earns nothing, and only whole seconds count, so the result can be lower
    // than the live score. With a base of 100, a time rate of 2, 10500 ms and 7 kills this gives
    // 127, where update shows 128.
    const int seconds = std::min(currentTime, totalTime_) / 1000;
    return truncToIntSaturated(static_cast<double>(survive_->getScoreBase()) +
                               static_cast<double>(survive_->getTimeRate()) * seconds + kills);
}

void MissionSurvive::processResult(bool win) {
    if (!survive_ || !mission_ || !battle_ || battle_->getBattleIndex() != 0) return;
    score_ = finalScore(currentTime_, battle_->getData()->getKills());
    // Coins follow from the final score, so it must be set first: a rate of 0.5 and a score of 127
    // give 63.
    const int coins = truncToIntSaturated(static_cast<double>(survive_->getCoinRate()) * score_);
    ItemAmounts items = getPreviewRewardItems();
    auto coin = std::find_if(items.begin(), items.end(),
                             [](const ItemAmount& item) { return item.first == GameConstants::MATERIAL_COIN; });
    // The coins join the reward's own coin entry if it has one, so that they do not appear as a
    // second entry.
    if (coin != items.end()) {
        coin->second += coins;
    } else if (coins != 0) {
        items.emplace_back(GameConstants::MATERIAL_COIN, coins);
    }
    GameDataMgr* local = GameDataMgr::getInst(0);
    CombatItemSaver* best =
        local->getMissionSaver() ? local->getMissionSaver()->createCombatItem(kSurvivalCombat) : nullptr;
    // The record only ever rises; an equal or lower score leaves it alone.
    if (best && best->getScore() < score_) best->setScore(score_);
    BattleServices::commitScore();
    // A win moves the stored stage on by one whether or not the score was a record.
    if (win && best) best->setStageId(best->getStageId() + 1);
    MissionManager::getInstance()->startMission(1, 1, false);
    local->updateMaterials(items, 3, true);
    MissionBase::processResult(win);
    local->save();
}

ItemAmounts MissionSurvive::getPreviewRewardItems() {
    return mission_ ? customRewardItems(mission_->getRewardId()) : ItemAmounts{};
}

#include "battle/model/BattleModel.h"

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleLogic.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MissionNormal.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/RandomManager.h"
#include "document/DocumentServices.h"
#include "engine/base/Log.h"
#include "managers/MissionManager.h"

namespace {

// The mission of a stage mode and the mission id it plays; null for a mode without one yet.
std::unique_ptr<MissionBase> createMission(int stageMode, int& missionId) {
    missionId = 0;
    if (stageMode == StageMode::CAMPAIGN) {
        missionId = MissionManager::getInstance()->getCurrentMissionId();
        return std::make_unique<MissionNormal>();
    }
    return nullptr;
}

}  // namespace

BattleModel::BattleModel(int index) : index_(index) {}

BattleModel::~BattleModel() { clear(); }

void BattleModel::clear() {
    // The monsters go before the parts they may reach.
    if (monsterMgr_) monsterMgr_->clear();
    generator_.reset();
    monsterMgr_.reset();
    logic_.reset();
    castle_.reset();
    mission_.reset();
    bossBlood_.reset();
    data_.clear();
    battleTime_ = 0;
}

bool BattleModel::init(int stageId, int stageMode, int64_t seed) {
    int missionId = 0;
    std::unique_ptr<MissionBase> mission = createMission(stageMode, missionId);
    if (!mission) {
        QV_LOGE("BattleModel: stage mode %d has no mission; the battle does not start", stageMode);
        return false;
    }
    return initWithMission(stageId, stageMode, seed, std::move(mission), missionId);
}

bool BattleModel::initWithMission(int stageId, int stageMode, int64_t seed, std::unique_ptr<MissionBase> mission,
                                  int missionId) {
    clear();
    stageId_ = stageId;
    stageMode_ = stageMode;
    resultProcessed_ = false;
    finished_ = false;
    RandomManager::initRandom(index_, seed);
    bossBlood_ = std::make_unique<BossBloodModel>();
    mission_ = std::move(mission);
    mission_->setBattle(this);
    mission_->init(stageId, missionId, index_);
    if (!mission_->isLoaded()) {
        QV_LOGE("BattleModel: the mission of stage %d (mode %d, mission %d) has no rows; the battle does not start",
                stageId, stageMode, missionId);
        clear();
        return false;
    }
    generator_ = std::make_unique<MonsterGenerator>(*this);
    generator_->init(mission_->getMonsterIds());
    monsterMgr_ = std::make_unique<MonsterModelMgr>(*this);
    monsterMgr_->init();
    castle_ = std::make_unique<CastleModel>(*this);
    castle_->init();
    logic_ = std::make_unique<BattleLogic>(index_);
    logic_->init(*mission_);
    data_.clear();
    frameCount_ = 0;
    battleTime_ = 0;
    stageTime_ = static_cast<float>(mission_->getTotalTime());
    return true;
}

void BattleModel::update(float dt) {
    if (!castle_ || castle_->isCrash()) return;
    battleTime_ += dt;
    ++frameCount_;
    monsterMgr_->update(dt);
    // Skills, player bullets, monster bullets and weapons step here, in that order, once their
    // managers exist.
    castle_->update(dt);
    mission_->update(dt);
    generator_->update(dt);
    // The opponent's playback steps here in a championship duel.
    if (isFinished() && !resultProcessed_) proccessResult();
}

bool BattleModel::isFinished() {
    if (finished_) return true;
    if (!mission_) return false;
    if (stageMode_ == StageMode::BOSS_RUSH && mission_->isFinished()) return true;
    if (generator_->isClear() && monsterMgr_->isClear() && mission_->isFinished()) return true;
    return castle_->isCrash();
}

bool BattleModel::isWin() {
    if (finished_ || !mission_) return false;
    if (stageMode_ == StageMode::CHAMPIONSHIP) {
        // Battle 1 never wins; battle 0 is judged against the opponent's recording or robot copy,
        // which arrive with the duel.
        if (index_ == 0) QV_LOGE("BattleModel: the championship duel cannot be judged without its replay");
        return false;
    }
    // A fallen wall never wins, whatever is left on the field.
    if (castle_->isCrash()) return false;
    const bool fieldClear = generator_->isClear() && monsterMgr_->isClear();
    return mission_->isFinished() && fieldClear;
}

void BattleModel::proccessResult() {
    mission_->processResult(isWin());
    DocumentServices::addAchievementExp(2, data_.getKills());
    resultProcessed_ = true;
    processReplay();
}

void BattleModel::processReplay() {
    if (index_ != 0 || stageMode_ != StageMode::CHAMPIONSHIP) return;
    // The championship upload needs the recording of the duel.
    QV_LOGE("BattleModel: no championship recording to upload");
}

bool BattleModel::changeWeapon() {
    // The cannons arrive with the weapon manager; until then there is nothing to swap.
    return false;
}

void BattleModel::changeWave() {
    if (logic_ && mission_) logic_->initMonsters(*mission_);
}

void BattleModel::reportMissingMonsterBullets() {
    if (bulletsReported_) return;
    bulletsReported_ = true;
    QV_LOGW("BattleModel: battle %d has no monster-bullet manager; ranged blows land nowhere", index_);
}

/*
 * Builds the parts of a battle around one mission and steps them until the result is processed.
 * init picks the mission and passes it to initWithMission, which clears the object first, so it
 * can be used again. The parts get a reference to the battle and can reach each other through its
 * getters, which is why the order of building, stepping and deleting matters. The time summed in
 * update is the clock for playback, for recorded swaps and for judging a duel.
 */
#include "battle/model/BattleModel.h"

#include <limits>

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleLogic.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleReplayCtrl.h"
#include "battle/model/BattleReplayFile.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BossBloodModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MissionBossRush.h"
#include "battle/model/MissionNormal.h"
#include "battle/model/MissionPk.h"
#include "battle/model/MissionSurvive.h"
#include "battle/model/MonsterBulletModelMgr.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/RandomManager.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/model/WeaponModelMgr.h"
#include "config/BattleInfoConfig.h"
#include "document/DocumentServices.h"
#include "engine/base/Log.h"
#include "managers/MissionManager.h"

namespace {

// The mission of a stage mode and the mission id it plays; null for a mode without one.
std::unique_ptr<MissionBase> createMission(BattleModel& battle, int stageMode, int& missionId) {
    // Only the campaign plays a numbered mission; the other modes keep id 0.
    missionId = 0;
    switch (stageMode) {
        case StageMode::CAMPAIGN:
            missionId = MissionManager::getInstance()->getCurrentMissionId();
            return std::make_unique<MissionNormal>();
        case StageMode::SURVIVAL:
            return std::make_unique<MissionSurvive>();
        case StageMode::BOSS_RUSH:
            // The battle owns the mission that holds this callback, so the captured reference
            // stays valid as long as the mission lives.
            return std::make_unique<MissionBossRush>([&battle] { battle.changeWave(); });
        case StageMode::CHAMPIONSHIP:
            return std::make_unique<MissionPk>();
        default:
            return nullptr;
    }
}

}  // namespace

BattleModel::BattleModel(int index) : index_(index) {}

// Left to the members' reverse declaration order, logic_, bossBlood_ and mission_ would go before
// the parts that may use them; clear sets the order instead.
BattleModel::~BattleModel() { clear(); }

// replay_ is left alone: it is borrowed, and BattleModelMgr sets it before init, which itself runs
// clear.
void BattleModel::clear() {
    // The skills and monsters go before the parts they may reach (a barbed section leaves the wall).
    replayCtrl_.reset();
    skillMgr_.reset();
    // Only the monsters go here. The manager stays until the weapons and bullets are deleted, so
    // getMonsterModelMgr still answers during their teardown.
    if (monsterMgr_) monsterMgr_->clear();
    weaponMgr_.reset();
    bulletMgr_.reset();
    // Points into monsterBulletMgr_ without owning it, so it is nulled before that object is
    // deleted.
    launcher_ = nullptr;
    monsterBulletMgr_.reset();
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
    std::unique_ptr<MissionBase> mission = createMission(*this, stageMode, missionId);
    // Nothing has been cleared yet, so an unknown mode leaves a battle built earlier as it was.
    if (!mission) {
        QV_LOGE("BattleModel: stage mode %d has no mission; the battle does not start", stageMode);
        return false;
    }
    return initWithMission(stageId, stageMode, seed, std::move(mission), missionId);
}

// Takes over the mission, which must not be null. A mission without rows is the one failure here,
// and it leaves the object empty again.
bool BattleModel::initWithMission(int stageId, int stageMode, int64_t seed, std::unique_ptr<MissionBase> mission,
                                  int missionId) {
    clear();
    stageId_ = stageId;
    stageMode_ = stageMode;
    resultProcessed_ = false;
    finished_ = false;
    // Seeded before any part is built, so numbers drawn from this battle's stream during the
    // set-up already follow the seed. Two battles with one seed depend on that to meet the same
    // monsters.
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
    // The generator, and logic_ further down, read the monster ids from the mission, so they can
    // only be set up once it has loaded.
    generator_ = std::make_unique<MonsterGenerator>(*this);
    generator_->init(mission_->getMonsterIds());
    monsterMgr_ = std::make_unique<MonsterModelMgr>(*this);
    monsterMgr_->init();
    monsterBulletMgr_ = std::make_unique<MonsterBulletModelMgr>(*this);
    monsterBulletMgr_->init();
    launcher_ = monsterBulletMgr_.get();
    bulletMgr_ = std::make_unique<BulletModelMgr>(*this);
    bulletMgr_->init();
    weaponMgr_ = std::make_unique<WeaponModelMgr>(*this);
    weaponMgr_->init();
    castle_ = std::make_unique<CastleModel>(*this);
    castle_->init();
    skillMgr_ = std::make_unique<SkillModelMgr>(*this);
    skillMgr_->init();
    logic_ = std::make_unique<BattleLogic>(index_);
    logic_->init(*mission_);
    data_.clear();
    frameCount_ = 0;
    battleTime_ = 0;
    stageTime_ = static_cast<float>(mission_->getTotalTime());
    // The controller is made for a robot as well as for a recording; updateReplay chooses between
    // them on each step.
    if (stageMode_ == StageMode::CHAMPIONSHIP && index_ == 1) {
        replayCtrl_ = std::make_unique<BattleReplayCtrl>();
        replayCtrl_->init(this);
    }
    return true;
}

void BattleModel::update(float dt) {
    // Once init is through, castle_ stands for all the parts used below without a check; it is
    // null before init and after a failed one.
    if (!castle_ || castle_->isCrash()) return;
    battleTime_ += dt;
    ++frameCount_;
    monsterMgr_->update(dt);
    skillMgr_->update(dt);
    bulletMgr_->update(dt);
    monsterBulletMgr_->update(dt);
    weaponMgr_->update(dt);
    castle_->update(dt);
    mission_->update(dt);
    generator_->update(dt);
    // Runs after the generator, so playback can already find a monster that came in this frame.
    updateReplay(dt);
    // A wall that falls in this step makes the next update return at its first line, so the result
    // has to be processed now or it never would be.
    if (isFinished() && !resultProcessed_) proccessResult();
}

// A boss rush ends with its mission even if monsters are left; the other modes also need an empty
// spawn queue and an empty field. A fallen wall or setFinished ends any mode.
bool BattleModel::isFinished() {
    if (finished_) return true;
    if (!mission_) return false;
    if (stageMode_ == StageMode::BOSS_RUSH && mission_->isFinished()) return true;
    if (generator_->isClear() && monsterMgr_->isClear() && mission_->isFinished()) return true;
    return castle_->isCrash();
}

bool BattleModel::isWin() {
    if (finished_ || !mission_) return false;
    // Comes before the wall test because a duel is decided by the time held: a player whose wall
    // fell can still win.
    if (stageMode_ == StageMode::CHAMPIONSHIP) return isDuelWon();
    // A fallen wall never wins, whatever is left on the field.
    if (castle_->isCrash()) return false;
    const bool fieldClear = generator_->isClear() && monsterMgr_->isClear();
    return mission_->isFinished() && fieldClear;
}

// Has no guard of its own. update checks resultProcessed_ first; a second call would add the kills
// to the achievement again.
void BattleModel::proccessResult() {
    mission_->processResult(isWin());
    DocumentServices::addAchievementExp(2, data_.getKills());
    resultProcessed_ = true;
    processReplay();
}

bool BattleModel::isDuelWon() {
    // Battle 1 never wins; battle 0 holds out against the opponent's time.
    if (index_ != 0) return false;
    BattleModel* opponent = BattleModelMgr::getInstance()->getBattle(1);
    BattleReplayModel* replay = opponent ? opponent->getReplay() : nullptr;
    if (!replay) {
        QV_LOGE("BattleModel: the championship duel has no opponent to be judged against");
        return false;
    }
    // Both sides are compared in whole seconds and a tie goes to the player: 61.9 s counts as 61
    // and beats a recorded 61, but loses to 62.
    const long long held = static_cast<long long>(battleTime_);
    if (replay->isRobot()) {
        // A robot has no recorded time, and its battle time still grows until it is finished, so
        // there is no win before that.
        if (!opponent->isFinished()) return false;
        return held >= static_cast<long long>(opponent->getBattleTimeExact());
    }
    return held >= replay->getBattleTime();
}

void BattleModel::processReplay() {
    if (index_ != 0 || stageMode_ != StageMode::CHAMPIONSHIP || !replay_ || !replay_->isRecording()) return;
    const BattleInfoConfigItem* row = BattleInfoConfig::getConfig()->getItemByConfigId(stageId_);
    if (!row) {
        QV_LOGW("BattleModel: championship stage %d has no row; the recording is not uploaded", stageId_);
        return;
    }
    // A recording is uploaded only with at least one cast and 31 shots.
    if (replay_->getSkillCastRecord().empty() || replay_->getWeaponShootRecord().size() < 31) return;
    // The limit is exclusive: with a level time of 60, 89.9 s passes and 90 s does not. The
    // negated test also turns away NaN.
    if (!(battleTime_ < static_cast<double>(row->getLvUpTime()) + 30.0)) return;
    // Time and seed are filled in last because playback ends by the one and builds its monsters
    // from the other. The time loses its fraction: 75.8 s is stored as 75.
    replay_->setBattleTime(static_cast<int>(battleTime_));
    replay_->setRandomSeed(RandomManager::getBattleSeed(0));
    BattleReplayFile::upload(*replay_);
}

bool BattleModel::changeWeapon() {
    if (!weaponMgr_ || !weaponMgr_->changeCannon()) return false;
    // Told after the swap, so isChanged gives the new state; a failed swap is neither passed on
    // nor recorded.
    if (skillMgr_) skillMgr_->onWeaponChanged(weaponMgr_->isChanged());
    if (replay_) replay_->recordChangeWeapon(getBattleTimeMs());
    return true;
}

bool BattleModel::isPlayingRecording() const { return index_ == 1 && replay_ && !replay_->isRobot(); }

void BattleModel::updateReplay(float dt) {
    // Only battle 1 of a duel has the controller.
    if (!replayCtrl_ || !replay_) return;
    // The robot needs dt for its pause, while playback goes by the battle time alone.
    if (replay_->isRobot()) {
        replayCtrl_->updateRobot(dt);
    } else {
        replayCtrl_->update(dt);
    }
}

int BattleModel::getBattleTimeMs() const {
    const double ms = battleTime_ * 1000.0;
    // Cuts the fraction, so 1.2345 s gives 1234, and stops at the largest int because casting a
    // larger double would be undefined.
    return ms >= 2147483647.0 ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

void BattleModel::changeWave() {
    // Does nothing while the battle is still being built, since logic_ is made last and reads the
    // mission's ids itself.
    if (logic_ && mission_) logic_->initMonsters(*mission_);
}

void BattleModel::reportMissingMonsterBullets() {
    if (bulletsReported_) return;
    // Keeps repeated ranged blows from filling the log with the same line.
    bulletsReported_ = true;
    QV_LOGW("BattleModel: battle %d has no monster-bullet manager; ranged blows land nowhere", index_);
}

#pragma once
// The simulation of one battle: owns the wall, the spawn queue, the monster manager, the
// mission, the boss bar, the stat tables and the counters, steps them in a fixed order each
// frame, decides when the battle is over and whether it was won, and processes the result once.
// Nothing here draws; the battle layer steps it by the frame time and reads its state.

#include <cstdint>
#include <memory>

#include "battle/model/BattleData.h"

class BattleLogic;
class BattleReplayCtrl;
class BattleReplayModel;
class BossBloodModel;
class BulletModelMgr;
class CastleModel;
class MissionBase;
class MonsterBulletLauncher;
class MonsterBulletModelMgr;
class MonsterGenerator;
class MonsterModelMgr;
class SkillModelMgr;
class WeaponModelMgr;

class BattleModel {
public:
    static constexpr float DEFAULT_STAGE_TIME = 30.0f;

    explicit BattleModel(int index);
    ~BattleModel();

    // Builds the battle with the mission of the stage mode; false (logged, nothing built) when the
    // stage mode has no mission or the mission finds no rows.
    bool init(int stageId, int stageMode, int64_t seed);
    // The same with a mission made by the caller (tests, and modes whose mission is chosen elsewhere).
    bool initWithMission(int stageId, int stageMode, int64_t seed, std::unique_ptr<MissionBase> mission, int missionId);
    // One frame of dt seconds; a battle whose wall fell never changes again.
    void update(float dt);
    bool isFinished();
    bool isWin();
    void proccessResult();
    void processReplay();
    // The playback step of the championship opponent (battle 1).
    void updateReplay(float dt);
    // Swaps the main and backup cannon; false when nothing swapped.
    bool changeWeapon();
    // Rebuilds the monster stat table for a new boss-rush wave.
    void changeWave();
    void setFinished(bool finished) { finished_ = finished; }
    void initReplay() {}
    // Deletes everything the battle built; battle time back to 0.
    void clear();

    CastleModel* getCastle() { return castle_.get(); }
    MonsterGenerator* getMonsterGenerator() { return generator_.get(); }
    MonsterModelMgr* getMonsterModelMgr() { return monsterMgr_.get(); }
    SkillModelMgr* getSkillModelMgr() { return skillMgr_.get(); }
    BattleReplayCtrl* getReplayCtrl() { return replayCtrl_.get(); }
    const MonsterModelMgr* getMonsterModelMgr() const { return monsterMgr_.get(); }
    BulletModelMgr* getBulletModelMgr() { return bulletMgr_.get(); }
    MonsterBulletModelMgr* getMonsterBulletModelMgr() { return monsterBulletMgr_.get(); }
    WeaponModelMgr* getWeaponModelMgr() { return weaponMgr_.get(); }
    MissionBase* getMission() { return mission_.get(); }
    BossBloodModel* getBossBloodModel() { return bossBlood_.get(); }
    BattleLogic* getLogic() { return logic_.get(); }
    BattleData* getData() { return &data_; }
    BattleReplayModel* getReplay() { return replay_; }
    void setReplay(BattleReplayModel* replay) { replay_ = replay; }
    // Battle 1 of a duel against a recording: its wall and monsters fall only by the recorded events.
    bool isPlayingRecording() const;
    int getStageId() const { return stageId_; }
    int getStageMode() const { return stageMode_; }
    float getStageTime() const { return stageTime_; }
    float getBattleTime() const { return static_cast<float>(battleTime_); }
    // The battle time as summed in double: whole seconds and milliseconds come from this.
    double getBattleTimeExact() const { return battleTime_; }
    // The battle time in whole milliseconds (records, missions).
    int getBattleTimeMs() const;
    int getTimeSeqId() const { return frameCount_; }
    int getBattleIndex() const { return index_; }
    bool isResultProcessed() const { return resultProcessed_; }

    // The monster-bullet manager registers here; ranged blows need it.
    void setMonsterBulletLauncher(MonsterBulletLauncher* launcher) { launcher_ = launcher; }
    MonsterBulletLauncher* getMonsterBulletLauncher() { return launcher_; }
    // Logged once per battle: a ranged blow found no monster-bullet manager.
    void reportMissingMonsterBullets();

private:
    bool isDuelWon();

    std::unique_ptr<CastleModel> castle_;
    std::unique_ptr<MonsterGenerator> generator_;
    std::unique_ptr<MonsterModelMgr> monsterMgr_;
    std::unique_ptr<SkillModelMgr> skillMgr_;
    std::unique_ptr<BattleReplayCtrl> replayCtrl_;
    std::unique_ptr<MonsterBulletModelMgr> monsterBulletMgr_;
    std::unique_ptr<BulletModelMgr> bulletMgr_;
    std::unique_ptr<WeaponModelMgr> weaponMgr_;
    std::unique_ptr<MissionBase> mission_;
    std::unique_ptr<BossBloodModel> bossBlood_;
    std::unique_ptr<BattleLogic> logic_;
    BattleData data_;
    BattleReplayModel* replay_ = nullptr;
    MonsterBulletLauncher* launcher_ = nullptr;
    int stageId_ = 0;
    int stageMode_ = 0;
    float stageTime_ = DEFAULT_STAGE_TIME;
    // Summed in double: a float sum of 3,600 frames of 1/60 s falls short of 60 s.
    double battleTime_ = 0;
    int frameCount_ = 0;
    bool resultProcessed_ = false;
    const int index_;
    bool finished_ = false;
    bool bulletsReported_ = false;
};

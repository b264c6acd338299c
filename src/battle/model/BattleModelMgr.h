#pragma once
// Creates, holds and deletes the battles of the fight about to be fought: battle 0 the local
// player, battle 1 the championship opponent.

#include <cstdint>
#include <memory>

class BattleModel;
class BattleReplayModel;

class BattleModelMgr {
public:
    static constexpr int BATTLE_COUNT = 2;

    static BattleModelMgr* getInstance();

    // Builds the battles of the next fight; seed 0 draws the seed from the clock. False (logged,
    // no battle kept) when the battle cannot start.
    // In a championship duel both battles take the opponent replay's seed (a robot copy: `seed`).
    bool init(int stageMode, int stageId, int64_t seed = 0);
    // Slot 1: the downloaded opponent when it is accepted, else a robot copy; slot 0: the recording.
    void initReplay(int index);
    // Deletes battle 1, battle 0, replay 1 and replay 0.
    void clear();
    // Null outside a championship duel and for an index other than 0 or 1.
    BattleReplayModel* getReplay(int index) const;
    // Whether the downloaded opponent was taken (false: the robot stands in).
    bool isOpponentRecorded() const { return opponentRecorded_; }
    // Null while none was created and for an index other than 0 or 1.
    BattleModel* getBattle(int index) const;
    int getStageMode() const { return stageMode_; }
    int getStageId() const { return stageId_; }

private:
    BattleModelMgr() = default;

    // Own cups minus the recording's cups must lie within this.
    static constexpr int CUP_WINDOW = 20;

    std::unique_ptr<BattleModel> battles_[BATTLE_COUNT];
    std::unique_ptr<BattleReplayModel> replays_[BATTLE_COUNT];
    bool opponentRecorded_ = false;
    int stageMode_ = 0;
    int stageId_ = 0;
};

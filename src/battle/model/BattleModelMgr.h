#pragma once
// Creates, holds and deletes the battles of the fight about to be fought: battle 0 the local
// player, battle 1 the championship opponent.

#include <cstdint>
#include <memory>

class BattleModel;

class BattleModelMgr {
public:
    static constexpr int BATTLE_COUNT = 2;

    static BattleModelMgr* getInstance();

    // Builds the battles of the next fight; seed 0 draws the seed from the clock. False (logged,
    // no battle kept) when the battle cannot start.
    bool init(int stageMode, int stageId, int64_t seed = 0);
    void initReplay(int index);
    // Deletes battle 1, then battle 0.
    void clear();
    // Null while none was created and for an index other than 0 or 1.
    BattleModel* getBattle(int index) const;
    int getStageMode() const { return stageMode_; }
    int getStageId() const { return stageId_; }

private:
    BattleModelMgr() = default;

    std::unique_ptr<BattleModel> battles_[BATTLE_COUNT];
    int stageMode_ = 0;
    int stageId_ = 0;
};

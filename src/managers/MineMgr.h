#pragma once
// The idle-income mines: jobs of workers for half-hour units on the device clock, their output,
// speed-ups, claims and level upgrades.

#include <vector>

#include "document/ItemAmount.h"

class MineItemSaver;

class MineMgr {
public:
    // Reached stage of difficulty 0 from which the mine scene opens and grants its unlock reward.
    static constexpr int UNLOCK_STAGE = 8;
    // Seconds in one unit of work.
    static constexpr int UNIT_TIME = 1800;
    // Cap of the owned-worker total.
    static constexpr int MAX_WORKER_TOTAL = 400;

    static MineMgr* getInst();

    // Computes the highest level, then opens the mines the campaign has reached.
    void init();
    // Gives level 1 to every locked mine whose "open_stage" is reached; does not save.
    void checkUnlock();

    std::vector<int> getItems() const;
    bool isUnlock(int mineId) const;
    int getUnlockStageId(int mineId) const;
    int getItemId(int mineId) const;
    int getMaxWorker(int level) const;
    int getMaxTime(int level) const;
    int getEfficiency(int level) const;
    int getMaxLevel() const { return maxLevel_; }

    ItemAmount getCost(int mineId, int workers, int units) const;
    ItemAmount getReward(int mineId, int workers, int units) const;

    // 0 started; 1, 2 or 3 the cost (coins, crystals, other) is short; 8 too few idle workers,
    // the mine locked, busy or finished and unclaimed, or the job beyond the level's limits.
    int start(int mineId, int workers, int units);
    int getWorkingLeftTime(int mineId) const;
    int getPercent(int mineId) const;
    ItemAmount getWorkingReward(int mineId) const;
    // Halves the time left of a running job, once per job; false (nothing changed) for a mine
    // that is not working or whose job was already sped up.
    bool speedup(int mineId);
    // Ends a finished job: gives multiplier x its output and returns the workers; answers what
    // was given, (0, 0) while the job runs.
    ItemAmount claim(int mineId, int multiplier);

    int getUpgradeCost(int mineId) const;
    // 0 done; 8 no row for the mine or its level, or the top level reached; 1 coins short.
    int upgrade(int mineId);
    // Adds the unlock reward and returns it; the mine scene saves and marks the visit.
    ItemAmounts claimUnlockReward();

private:
    // The mine's item to change, created when missing: only for a change that is kept.
    MineItemSaver* item(int mineId) const;
    // The mine's item or its defaults; reads and refusals never add an item to the document.
    const MineItemSaver& existing(int mineId) const;
    int leftTime(const MineItemSaver& item) const;
    void changed() const;

    int maxLevel_ = 0;
};

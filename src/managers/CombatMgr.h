#pragma once
// Table rules of the two combat modes, survival (1) and boss rush (2): unlock stage, daily
// attempts refilled on the server day, extra attempts for crystals, rewards.

#include "document/ItemAmount.h"

class CombatMgr {
public:
    static constexpr int MODE_SURVIVAL = 1;
    static constexpr int MODE_BOSS_RUSH = 2;
    // Extra attempts a mode sells per day.
    static constexpr int MAX_BUY_ENERGY_TIMES = 3;

    static CombatMgr* getInst();

    // "unlock_zone" of the mode; -1 without a row.
    int getUnlockZoneId(int mode) const;
    // "number" of the mode; -1 without a row.
    int getMaxNum(int mode) const;
    // The daily refill: on a new local day of the corrected server clock both modes get their
    // "number" of attempts and no purchases; saves.
    void updateNum();
    // Crystals of one extra attempt, whatever the mode.
    int getEnergyPrice(int mode) const;
    // Extra attempts the mode can still buy today.
    int getBuyTimesLeft(int mode) const;
    // One extra attempt: 0 bought (saved; the counters and the mode buttons are told); 8 none left
    // to buy today, 2 crystals short.
    int buyNum(int mode);
    // The reward id of a survival battle; -1 for any other mode or without rows.
    int getRewardId(int mode, int battleId) const;
    // What a boss rush can give: coins and every "item_id" of the waves, ascending, count 1 each.
    ItemAmounts getBossRushRewardItems() const;
};

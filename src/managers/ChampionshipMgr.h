#pragma once
// Local rules of the championship: the duel energy on the server clock and its purchases, the cup
// change of a duel, the stage that the cups reach, the cups of a recording, the season tiers.

#include <vector>

#include "document/ItemAmount.h"
#include "managers/RankMgr.h"

class ChampionshipSaver;

class ChampionshipMgr {
public:
    static constexpr int ENERGY_MAX = 30;
    static constexpr int ENERGY_CD = 360;
    static constexpr int ENERGY_NUM_EVERY_TIME = 5;
    static constexpr int ENERGY_PRICE_CRYSTAL = 100;
    static constexpr int ENERGY_BUY_TIMES_EVERY = 3;
    static constexpr int ENERGY_RECHARGE_COUNT = 25;

    static ChampionshipMgr* getInst();

    // Adds the points regained since the energy time; saves when it adds any.
    void updateEnergy();
    // Runs updateEnergy; 0 at the cap, else the seconds to the next point.
    int getNextEnergyLeftTime();
    // 1 allowed (check-only) or spent, 0 refused.
    int costEnergy(bool checkOnly);
    int getEnergyBuyTimesLeft();
    // 0 bought; 8 no crystal purchase left today, 2 crystals short, 3 no battery.
    int buyEnergy(bool battery);

    // The cup change of a duel at that stage; 0 without a row. Changes nothing.
    int processResult(int stage, int seconds, bool won) const;
    // Moves the player to the stage that the cups reach; does not save.
    void reLocateBattleStage();
    int getCup(int stage, int seconds) const;
    int getBattleTime(int stage, int cups) const;
    int getMinCup(int stage) const;

    // The season of the reward table that a season uses (the table repeats cyclically).
    int getConfigSeasonId(int season) const;
    // Every tier of the season, ascending by rank.
    std::vector<SeasonRewardData> getSeasonRewards(int season) const;
    // The goods of the tier that holds the position; empty past the last tier.
    ItemAmounts getSeasonReward(int season, int position) const;

private:
    ChampionshipSaver* saver() const;
};

#pragma once
// The configuration of the seasonal rankings: the ranking types of a season, their cups and
// badges, and the rewards of the final positions. Reads only the configuration.

#include <vector>

#include "document/ItemAmount.h"

// One reward tier: the last position it covers and its goods.
struct SeasonRewardData {
    int rank = 0;
    ItemAmounts items;
};

class RankMgr {
public:
    static RankMgr* getInst();

    // The "rank_type" of every row of the season, in table order (duplicates kept).
    std::vector<int> getActiveRanks(int season) const;
    bool isRankActive(int season, int rankType) const;
    // The cup of the last row of the season with that ranking type; -1 when none.
    int getRankCup(int season, int rankType) const;
    // The badge image of the ranking's cup; -1 when none.
    int getRankImageId(int season, int rankType) const;
    // The tiers of the ranking's cup, ascending by last position; empty without a cup.
    std::vector<SeasonRewardData> getSeasonReward(int season, int rankType) const;
    // The goods of a final position (from 1); empty for none.
    ItemAmounts getSeasonReward(int season, int rankType, int position) const;

private:
    RankMgr() = default;
};

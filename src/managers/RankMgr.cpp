/*
 * Answers which rankings a season has, and the cup, image and rewards of each, from the season
 * tables. It keeps no state, and the image and reward lookups first resolve the cup through
 * getRankCup, where -1 means there is none.
 */
#include "managers/RankMgr.h"

#include "config/RewardCupConfig.h"
#include "config/SeasonCupInfoConfig.h"
#include "config/SeasonInfoConfig.h"

RankMgr* RankMgr::getInst() {
    static RankMgr instance;
    return &instance;
}

std::vector<int> RankMgr::getActiveRanks(int season) const {
    std::vector<int> ranks;
    for (const SeasonInfoConfigItem* row : SeasonInfoConfig::getConfig()->getItemsByConfigId(season))
        ranks.push_back(row->getRankType());
    return ranks;
}

bool RankMgr::isRankActive(int season, int rankType) const {
    for (const SeasonInfoConfigItem* row : SeasonInfoConfig::getConfig()->getItemsByConfigId(season))
        if (row->getRankType() == rankType) return true;
    return false;
}

int RankMgr::getRankCup(int season, int rankType) const {
    return SeasonInfoConfig::getConfig()->getRankCup(season, rankType);
}

int RankMgr::getRankImageId(int season, int rankType) const {
    const int cup = getRankCup(season, rankType);
    if (cup == -1) return -1;
    const SeasonCupInfoConfigItem* row = SeasonCupInfoConfig::getConfig()->getItemByConfigId(cup);
    return row != nullptr ? row->getImage() : -1;
}

std::vector<SeasonRewardData> RankMgr::getSeasonReward(int season, int rankType) const {
    std::vector<SeasonRewardData> tiers;
    const int cup = getRankCup(season, rankType);
    if (cup == -1) return tiers;
    for (const RewardCupConfigItem* row : RewardCupConfig::getConfig()->getTiers(cup))
        tiers.push_back({row->getRank(), RewardCupConfig::getItems(*row)});
    return tiers;
}

// Each tier covers the positions after the previous tier's rank up to its own, so the tiers must
// come in ascending order. With ranks 1, 3 and 10, position 2 misses 1 to 1 and matches 2 to 3.
// Position 0 and positions past the last tier get nothing.
ItemAmounts RankMgr::getSeasonReward(int season, int rankType, int position) const {
    const int cup = getRankCup(season, rankType);
    if (cup == -1 || position == -1) return {};
    long long lowest = 1;
    for (const RewardCupConfigItem* row : RewardCupConfig::getConfig()->getTiers(cup)) {
        if (lowest <= position && position <= row->getRank()) return RewardCupConfig::getItems(*row);
        // Widened before adding, so a rank at the top of int cannot overflow.
        lowest = static_cast<long long>(row->getRank()) + 1;
    }
    return {};
}

/*
 * Walks the rows of a season without stopping at a match, so a later duplicate of the type
 * overrides an earlier one.
 */
#include "config/SeasonInfoConfig.h"

int SeasonInfoConfig::getRankCup(int season, int rankType) const {
    int cup = -1;
    for (const SeasonInfoConfigItem* row : getItemsByConfigId(season))
        if (row->getRankType() == rankType) cup = row->getCupType();
    return cup;
}

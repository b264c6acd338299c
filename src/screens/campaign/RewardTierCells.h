#pragma once
// The tier rows of a season reward table: tier n covers the places after tier n - 1's last place
// up to its own; the first tier covers its own place alone.

#include <vector>

#include "managers/RankMgr.h"

namespace engine {
class TableView;
class TableViewCell;
}  // namespace engine

namespace RewardTierCells {

// The first place that tier idx covers.
int rankFrom(const std::vector<SeasonRewardData>& tiers, int idx);
// A dequeued or new RankRewardItem loaded with tier idx; null outside the tiers.
engine::TableViewCell* cellAt(engine::TableView* table, const std::vector<SeasonRewardData>& tiers, int idx);

}  // namespace RewardTierCells

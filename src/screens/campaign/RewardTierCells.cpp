/*
 * Supplies table rows for season reward tiers, working out each tier's first place from the tier
 * before it, since a tier stores only its last place.
 */
#include "screens/campaign/RewardTierCells.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"
#include "screens/campaign/RankRewardItem.h"

namespace RewardTierCells {

// With last places 1, 2, 3 and 10, index 3 gives 3 + 1 = 4 and index 0 gives 1. The index must lie
// within the tiers; cellAt checks that before calling.
int rankFrom(const std::vector<SeasonRewardData>& tiers, int idx) {
    return idx >= 1 ? tiers[static_cast<size_t>(idx - 1)].rank + 1 : tiers[static_cast<size_t>(idx)].rank;
}

engine::TableViewCell* cellAt(engine::TableView* table, const std::vector<SeasonRewardData>& tiers, int idx) {
    if (idx < 0 || idx >= static_cast<int>(tiers.size())) return nullptr;
    auto* row = dynamic_cast<RankRewardItem*>(table->dequeueCell());
    if (row == nullptr) row = engine::createAutoreleased<RankRewardItem>();
    if (row == nullptr) return nullptr;
    const SeasonRewardData& tier = tiers[static_cast<size_t>(idx)];
    row->loadData(tier.rank, rankFrom(tiers, idx), tier.items);
    return row;
}

}  // namespace RewardTierCells

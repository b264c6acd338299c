/*
 * Treats levels as three bands of five, each band having its own target list and reward column.
 * Both lookups use the first row with the id; past the last band the target holds while the reward
 * stops.
 */
#include "config/AchievementConfig.h"

#include <vector>

#include "config/ConfigLists.h"

namespace {

constexpr int kLevelsPerList = 5;
constexpr int kLastLevel = 15;

}  // namespace

int AchievementConfig::getTarget(int id, int level) const {
    const AchievementConfigItem* row = getItemByConfigId(id);
    if (row == nullptr || level < 0) return -1;
    std::string list;
    // Level 7 gives position 2, the third value of the second list.
    int position = level % kLevelsPerList;
    if (level < kLevelsPerList) {
        list = row->getExp1();
    } else if (level < 2 * kLevelsPerList) {
        list = row->getExp2();
    } else {
        list = row->getExp3();
        // Without this, level 15 would wrap to position 0, the target of level 10.
        if (level >= kLastLevel) position = kLevelsPerList - 1;
    }
    const std::vector<int> targets = splitConfigList(list);
    return position < static_cast<int>(targets.size()) ? targets[static_cast<std::size_t>(position)] : -1;
}

int AchievementConfig::getRewardId(int id, int level) const {
    const AchievementConfigItem* row = getItemByConfigId(id);
    if (row == nullptr || level < 0 || level >= kLastLevel) return 0;
    if (level < kLevelsPerList) return row->getReward1();
    if (level < 2 * kLevelsPerList) return row->getReward2();
    return row->getReward3();
}

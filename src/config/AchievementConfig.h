#pragma once
// The table "achievement".

#include "config/Config.h"
#include "config/items/AchievementConfigItem.h"

class AchievementConfig final : public ConfigTable<AchievementConfig, AchievementConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "achievement";

    // The progress target of an achievement at a level: the (level mod 5)-th value of "exp1" for
    // levels 0 to 4, "exp2" for 5 to 9, "exp3" for 10 to 14, the fifth of "exp3" from 15 on.
    // -1 when no row has the id or the list lacks that value.
    int getTarget(int id, int level) const;
    // The reward id looked up at a level: "reward1" for levels 0 to 4, "reward2" for 5 to 9,
    // "reward3" for 10 to 14, 0 from 15 on; 0 when no row has the id.
    int getRewardId(int id, int level) const;
};

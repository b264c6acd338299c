#pragma once
// The table "stage_info".

#include <map>
#include <vector>

#include "config/Config.h"
#include "config/items/StageInfoConfigItem.h"

class StageInfoConfig final : public ConfigTable<StageInfoConfig, StageInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "stage_info";

    // The first row of the stage, else the first row of the nearest lower stage id that has one;
    // null when no row has an id at or below the stage.
    const StageInfoConfigItem* getItemOrLower(int stageId) const;
    // Stage id to "map_cube_id" - 1, filled row by row (a later row of an id replaces an earlier one).
    std::map<int, int> getStageMap() const;

    // Monster hit-point factor of a difficulty (0 normal, 1 hard, 2 nightmare; any other value counts
    // as normal) at a stage exp: factor + exp x growth, the multiply-add rounded once.
    static float getHpFactor(const StageInfoConfigItem& stage, int difficulty, int stageExp);
    // Monster attack factor at a stage exp: "attack_rate" + exp x "attack_growth" in integers.
    static int getAttackFactor(const StageInfoConfigItem& stage, int stageExp);
    // The boss mission of a difficulty (other values count as normal).
    static int getBossMission(const StageInfoConfigItem& stage, int difficulty);
    // The mission ids of "search_mission".
    static std::vector<int> getSearchMissions(const StageInfoConfigItem& stage);
};

/*
 * Finds stage rows and derives battle values from them. The static methods work on a row that the
 * caller already holds, such as one from getItemOrLower. Difficulties 1 and 2 choose their own
 * columns, and every other value takes the normal ones.
 */
#include "config/StageInfoConfig.h"

#include <cmath>
#include <cstdint>

#include "config/ConfigLists.h"
#include "config/ConfigMath.h"

const StageInfoConfigItem* StageInfoConfig::getItemOrLower(int stageId) const {
    const StageInfoConfigItem* lower = nullptr;
    // The rows may come in any order, so the scan ends early only on an exact match.
    for (const StageInfoConfigItem* row : rows) {
        const int id = row->getConfigId();
        if (id == stageId) return row;
        // The strict comparison keeps the first row among equal lower ids: with ids 1, 3, 3 and 7,
        // stage 5 gives the first row of id 3.
        if (id < stageId && (lower == nullptr || id > lower->getConfigId())) lower = row;
    }
    return lower;
}

std::map<int, int> StageInfoConfig::getStageMap() const {
    std::map<int, int> map;
    // The subtraction runs in 64 bits because the smallest int minus 1 would overflow; saturation
    // then brings it back into int range. A cube id of 0 maps to -1.
    for (const StageInfoConfigItem* row : rows)
        map[row->getConfigId()] = saturateToInt(std::int64_t{row->getMapCubeId()} - 1);
    return map;
}

float StageInfoConfig::getHpFactor(const StageInfoConfigItem& stage, int difficulty, int stageExp) {
    const float exp = static_cast<float>(stageExp);
    switch (difficulty) {
        case 1:
            return std::fmaf(exp, stage.getHpGrowthHard(), stage.getHpHard());
        case 2:
            return std::fmaf(exp, stage.getHpGrowthNightmare(), stage.getHpNightmare());
        default:
            // Exp 10 with growth 0.5 and base 2 gives 7.
            return std::fmaf(exp, stage.getHpGrowthNormal(), stage.getHpNormal());
    }
}

int StageInfoConfig::getAttackFactor(const StageInfoConfigItem& stage, int stageExp) {
    // The product of two ints fits in 64 bits, and the sum is limited to the int range instead of
    // wrapping. Rate 100, exp 5 and growth 20 give 200.
    return saturateToInt(
        addSaturating(stage.getAttackRate(), std::int64_t{stageExp} * std::int64_t{stage.getAttackGrowth()}));
}

int StageInfoConfig::getBossMission(const StageInfoConfigItem& stage, int difficulty) {
    switch (difficulty) {
        case 1:
            return stage.getBossHard();
        case 2:
            return stage.getBossNightmare();
        default:
            return stage.getBossMission();
    }
}

std::vector<int> StageInfoConfig::getSearchMissions(const StageInfoConfigItem& stage) {
    return splitConfigList(stage.getSearchMission());
}

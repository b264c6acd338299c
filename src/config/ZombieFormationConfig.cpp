/*
 * Converts a formation's list of entry seconds to milliseconds, keeping the list order.
 */
#include "config/ZombieFormationConfig.h"

#include <cstdint>

#include "config/ConfigLists.h"
#include "config/ConfigMath.h"

std::vector<int> ZombieFormationConfig::getFormationTimesMs(const ZombieFormationConfigItem& formation) {
    std::vector<int> times;
    // The product is formed in 64 bits, because from 2147484 seconds up it no longer fits an int.
    for (const int seconds : splitConfigList(formation.getFormationTime()))
        times.push_back(saturateToInt(std::int64_t{seconds} * 1000));
    return times;
}

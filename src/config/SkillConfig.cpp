/*
 * Computes the power and rating of a skill row. getPower also reads the level and star tables, so
 * both must be loaded before its result is meaningful.
 */
#include "config/SkillConfig.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigMath.h"
#include "config/SkillStarupConfig.h"
#include "config/SkillUpgradeConfig.h"

int SkillConfig::getPower(const SkillConfigItem& skill, int level, int star) {
    // std::max keeps the upper bound at 0 or above, because std::clamp is undefined when the upper
    // bound lies below the lower one.
    const int clampedLevel = std::clamp(level, 0, std::max(0, SkillUpgradeConfig::getConfig()->getMaxLevel()));
    const SkillStarupConfig* stars = SkillStarupConfig::getConfig();
    const int clampedStar = std::clamp(star, 0, std::max(0, stars->getMaxStar()));
    const SkillStarupConfigItem* starRow = stars->getItemAt(clampedStar);
    const float rate = starRow != nullptr ? starRow->getAtkGrowthRate() : 0.0f;
    const float growth = static_cast<float>(skill.getDmgGrowth()) * rate;
    // Damage 100, growth 10, rate 0.5 and level 4 give 5 x 4 + 100 = 120. A separate product and
    // sum would round twice and could change the truncated result.
    return truncateToInt(std::fmaf(growth, static_cast<float>(clampedLevel), static_cast<float>(skill.getDamage())));
}

int SkillConfig::getPowerRating(const SkillConfigItem& skill, int power, int charges) {
    // Power 100, fix 1.5 and 2 charges give 150.
    const float rating = static_cast<float>(power) * skill.getPowerFix() * static_cast<float>(charges) * 0.5f;
    return truncateToInt(rating);
}

#pragma once
// The table "skill".

#include "config/Config.h"
#include "config/items/SkillConfigItem.h"

class SkillConfig final : public ConfigTable<SkillConfig, SkillConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "skill";

    // Power of a skill form at a level and star: "damage" + ("dmg_growth" x the "atk_growth_rate" of
    // the star's row) x level, in single precision with the last multiply-add rounded once, truncated.
    // The level is limited to 0 and the highest level of "skill_upgrade", the star to 0 and the highest
    // star of "skill_starup"; a star without a row at its position grows nothing.
    static int getPower(const SkillConfigItem& skill, int level, int star);
    // The power rating: power x "power_fix" x charges x 0.5 in single precision, truncated.
    static int getPowerRating(const SkillConfigItem& skill, int power, int charges);
};

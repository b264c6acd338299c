#pragma once
// The upgrade rules of the weapons' skills. A skill is stored under its weapon's key; its saver
// carries the current skill id (weapon id x 10 + evolution stage), level and star. All skills
// share the upgrade and star tables; only the evolution is per skill.

#include "managers/BaseCost.h"

class SkillUpgradeConfigItem;

class SkillMgr {
public:
    // The first "skill_upgrade" row whose window holds the level; null when none.
    static const SkillUpgradeConfigItem* getUpgradeConfigItem(int level);
    static bool isUpgrade(int level);
    // Whether upgrade and upStar allow the step from that level or star (costs aside); the
    // screens offer exactly these steps.
    static bool canUpgrade(int level);
    static bool canUpStar(int star);
    // Walking the rows in order, a running value below a row's "end_lv" becomes "end_lv" + 1.
    static int getMaxLevel();
    // "star_num" of the last "skill_starup" row; 0 for an empty table.
    static int getMaxStar();
    // Whether "skill_starup" has a row at that position.
    static bool isUpStar(int star);
    // "evolve_target" of the skill row; 0 without one.
    static int getEvoTarget(int skillId);
    static bool isEvolve(int skillId) { return getEvoTarget(skillId) != 0; }

    // Costs in coins (the currency field stays 0); each refills and returns s_costTmp.
    static const BaseCost* getUpgradeCost(int level);
    static const BaseCost* getUpStarCost(int skillKey, int star);
    static const BaseCost* getEvolveCost(int skillId);

    // Actions: ResultCode values; with checkOnly nothing changes.
    static int upgrade(int skillKey, int level, bool checkOnly);
    static int upStar(int skillKey, int star, bool checkOnly);
    static int evolve(int skillKey, int skillId, bool checkOnly);

    static BaseCost s_costTmp;
};

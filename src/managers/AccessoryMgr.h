#pragma once
// The rules of accessories and cubes: ranks and limits, unlocking with fragments, upgrades,
// star-ups and the reset that refunds most of what was spent. An accessory's fragments are the
// material of its own id; the cubes 3001-3008 take their prices from the cube tables.

#include <vector>

#include "document/ItemAmount.h"
#include "managers/BaseCost.h"

class AccessoryUpgradeConfigItem;

class AccessoryMgr {
public:
    // The upgrade material of the ordinary accessories.
    static constexpr int UPGRADE_MATERIAL = 1230;

    // The accessories of an equip kind, in table order.
    static std::vector<int> getList(int type);
    static bool isGloden(int rank) { return rank > 2; }
    // The "accessory" row's "rank"; 0 without a row.
    static int getRank(int id);
    // "max_star" of the rank's param row; 0 without one.
    static int getMaxStar(int id);
    // Cubes: the number of "cube_upgrade" rows - 1; others "max_lv" of the rank's param row (0).
    static int getMaxLevel(int id);
    static const AccessoryUpgradeConfigItem* getUpgradeConfigItem(int level);
    static bool isLock(int id, int level);
    static bool isUpStar(int id, int level, int star);
    static bool isUpgrade(int id, int level);
    // Fragments of the unlock; -1 when the tables have no row for it.
    static int getUnlockFragment(int id);
    // Enough fragments held, and the tables know the unlock.
    static bool isSatisfyUnlock(int id);

    // Costs; each refills and returns s_cost (the currency field stays 0).
    static const BaseCost* getUpgradeCost(int id, int level);
    static const BaseCost* getUpStarCost(int id, int star);
    static const BaseCost* getResetCost(int id);
    // What the levels and stars cost: (101, 80 % of the coins) first, then the goods by id.
    static ItemAmounts getEnhanceCost(int id, int level, int star);

    // Actions: ResultCode values; with checkOnly nothing changes.
    static int unlock(int id, bool checkOnly);
    static int upgrade(int id, int level, bool checkOnly);
    static int upStar(int id, int level, int star, bool checkOnly);
    // Back to level 1 and star 0 for crystals (exactly the price is enough), refunding getEnhanceCost.
    static int reset(int id, int level, int star);

    static BaseCost s_cost;
};

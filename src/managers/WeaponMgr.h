#pragma once
// The rules of the player's weapons between battles: unlocks, upgrades, star-ups and evolutions
// with their costs, and the questions the battle and the screens ask about a weapon. A weapon is
// stored under its key (11-14 cannons, 21-24 towers); its saver carries the current form id.

#include <map>
#include <vector>

#include "managers/BaseCost.h"

class WeaponUpgradeConfigItem;

class WeaponMgr {
public:
    static std::vector<int> getCannons();
    static std::vector<int> getTowers();

    // Lookups by form id; the value in brackets when there is no row.
    static int getMaxLevel(int id);           // "max_lv" (-1)
    static int getMaxStar(int id);            // "max_star" (-1)
    static int getMaxAccessoryRank(int id);   // "acc_rank" (0)
    static int getAccessoryPackId(int id);    // "acc_pack_id" (0)
    static int getUnlockPrice(int id);        // "unlock_price" in crystals (0)
    static int getEvoTarget(int id);          // "envolve_target" of "weapon_evolve" (0)
    static int getEvoPlusMaxLevel(int id);    // "max_plus" of "weapon_evolve_plus" (0)
    static bool isEvolve(int id, int evoLv);  // a target, or plus levels left

    // The first "weapon_upgrade" row whose window holds the level; null when none.
    static const WeaponUpgradeConfigItem* getUpgradeConfigItem(int level);
    static bool isUpgrade(int level);
    // Whether "weapon_starup" has a row at that position.
    static bool isUpStar(int star);
    static bool isLock(int level) { return level == 0; }

    // The campaign stage that unlocks a weapon by itself; -1 for none.
    static int getUnlockStageId(int id);
    // The stage that opens an equip slot (0 to 3); -1 for any other slot.
    static int getEquipPosStage(int slot);

    // Skins ("skin" table by "print").
    static int getDefaultSkin(int id);
    static int getSkinBoxId(int skin);
    static bool isSkinDefault(int skin);
    static int getSkinWeaponId(int skin);
    static int getSkinPrice(int skin);
    // The skins whose "weapon_type" is listType - 400, in table order.
    static std::vector<int> getSkinList(int listType);
    // The skin's model for a skin that is not a default one, else the form's "model_id"; 0 without
    // a form row.
    static int getModelId(int id, int skin);
    // From the model's barrel to its muzzle; a model not in the map is entered with 0.
    static int getBarrelLength(int modelId);

    // Costs; each refills and returns s_costTmp.
    static const BaseCost* getUpgradeCost(int key, int level);
    static const BaseCost* getUpStarCost(int key, int star);
    static const BaseCost* getEvolveCost(int id, bool plus);

    // Actions: ResultCode values; with checkOnly nothing changes.
    static int unlock(int key, bool checkOnly);
    static int upgrade(int key, int currentId, int level, bool checkOnly);
    static int upStar(int key, int star, bool checkOnly);
    static int evolve(int key, int currentId, int evoLv, bool checkOnly);

    // Fills the barrel lengths; once the document is loaded.
    static void initData();
    // Every weapon below level 1 gets level 1 (no save, no event).
    static void unlockWeapons();

    static BaseCost s_costTmp;
    static std::map<int, int> s_barrelLengths;
};

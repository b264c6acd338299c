/*
 * Turns a weapon's saved state and calculated data into the fixed numbers that a cannon or tower
 * fights with. When any link of the lookup is absent, the caller gets the defaults, whose NEVER
 * interval keeps the weapon from firing.
 */
#include "battle/model/WeaponStats.h"

#include "config/ConfigMath.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/base/Log.h"
#include "managers/UIDataMgr.h"
#include "managers/WeaponMgr.h"

// A speed of 2000 with a bonus of 250 gives a rate of 2500 and so 0.4 s. The rate is truncated
// first, so 0.9 becomes 0 and returns NEVER instead of dividing by zero.
float WeaponStats::intervalOf(int speed, int speedBonus) {
    const int rate = truncateToInt(static_cast<float>(speed) * (1.0f + static_cast<float>(speedBonus) / 1000.0f));
    if (rate < 1) return NEVER;
    return 1000.0f / static_cast<float>(rate);
}

WeaponStats WeaponStats::load(int battleIndex, int weaponId) {
    WeaponStats stats;
    GameDataMgr* document = GameDataMgr::getInst(battleIndex);
    UIDataMgr* calculator = UIDataMgr::getInst(battleIndex);
    const WeaponItemSaver* weapon = document ? document->getWeapon(weaponId) : nullptr;
    const WeaponData* data = weapon && calculator ? calculator->getWeaponData(weapon, true) : nullptr;
    if (!data) {
        QV_LOGE("WeaponStats: weapon %d of battle %d has no stats; it never fires", weaponId, battleIndex);
        return stats;
    }
    stats.found = true;
    // The model belongs to the current form's row (the weapon key times 100, or its evolution).
    stats.modelId = WeaponMgr::getModelId(weapon->getItemId(), weapon->getSkin());
    // The bonus is per mille: an attack of 80 with a bonus of 250 gives a power of 100.
    stats.power = truncateToInt(static_cast<float>(data->atk) * (1.0f + static_cast<float>(data->atkBonus) / 1000.0f));
    stats.interval = intervalOf(data->spd, data->spdBonus);
    if (stats.interval == NEVER) {
        QV_LOGW("WeaponStats: weapon %d has a rate of fire below 1; it never fires", weaponId);
    }
    stats.special1 = data->special1;
    stats.special2 = data->special2;
    stats.barrelLength = static_cast<float>(WeaponMgr::getBarrelLength(stats.modelId));
    return stats;
}

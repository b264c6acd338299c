/*
 * Answers questions about weapons and skins from the configuration tables, and carries out the
 * four paid changes to a stored weapon: unlock, upgrade, star-up and evolution. The paid changes
 * share one course: work out the price, test the player's stock and the weapon's limits, stop
 * there when only a check was asked for, then write the weapon, take the payment, save and send
 * events. Reads of the stored weapon go through getWeapon and writes through createWeapon, which
 * is reached only after the checks. The three cost methods share one static record, so the actions
 * copy the cost before they go on.
 */
#include "managers/WeaponMgr.h"

#include <cstdint>

#include "base/util/EventDef.h"
#include "config/SkinConfig.h"
#include "config/WeaponConfig.h"
#include "config/WeaponEvolveConfig.h"
#include "config/WeaponEvolvePlusConfig.h"
#include "config/WeaponStarupConfig.h"
#include "config/WeaponUpgradeConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "managers/AchievementMgr.h"
#include "managers/ManagerHooks.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"

BaseCost WeaponMgr::s_costTmp;
std::map<int, int> WeaponMgr::s_barrelLengths;

namespace {

// Statistics reason of weapon and skill payments.
constexpr int REASON_UPGRADE = 1;

const WeaponConfigItem* weaponRow(int id) { return WeaponConfig::getConfig()->getItemByConfigId(id); }
const SkinConfigItem* skinRow(int skin) { return SkinConfig::getConfig()->getItemByConfigId(skin); }

GameDataMgr* data() { return GameDataMgr::getInst(0); }

// Takes the coins (or crystals) and the items of a cost from the local player.
void pay(int currency, const BaseCost& cost) {
    // The amount is negated here because updateMaterial adds a signed change. The items go over as
    // the same list that hasMaterials tested, not negated.
    data()->updateMaterial(currency, -cost.amount, REASON_UPGRADE);
    data()->updateMaterials(cost.items, REASON_UPGRADE, false);
}

// Saving comes first, so listeners of the event run after the new weapon state and the payment
// have been handed to the document's save.
void saveAndAnnounce() {
    data()->save();
    GameDataMgr::updateEvent(EventDef::UI_updateWeapon, nullptr);
}

}  // namespace

std::vector<int> WeaponMgr::getCannons() { return GameConstants::cannonIds(); }
std::vector<int> WeaponMgr::getTowers() { return GameConstants::towerIds(); }

// The -1 for an unknown form makes callers that test level >= maximum refuse every level from 0
// up. getMaxStar serves upStar in the same way.
int WeaponMgr::getMaxLevel(int id) {
    const WeaponConfigItem* row = weaponRow(id);
    return row != nullptr ? row->getMaxLv() : -1;
}

int WeaponMgr::getMaxStar(int id) {
    const WeaponConfigItem* row = weaponRow(id);
    return row != nullptr ? row->getMaxStar() : -1;
}

int WeaponMgr::getMaxAccessoryRank(int id) {
    const WeaponConfigItem* row = weaponRow(id);
    return row != nullptr ? row->getAccRank() : 0;
}

int WeaponMgr::getAccessoryPackId(int id) {
    const WeaponConfigItem* row = weaponRow(id);
    return row != nullptr ? row->getAccPackId() : 0;
}

int WeaponMgr::getUnlockPrice(int id) {
    const WeaponConfigItem* row = weaponRow(id);
    return row != nullptr ? row->getUnlockPrice() : 0;
}

int WeaponMgr::getEvoTarget(int id) {
    const WeaponEvolveConfigItem* row = WeaponEvolveConfig::getConfig()->getItemByConfigId(id);
    return row != nullptr ? row->getEnvolveTarget() : 0;
}

int WeaponMgr::getEvoPlusMaxLevel(int id) {
    const WeaponEvolvePlusConfigItem* row = WeaponEvolvePlusConfig::getConfig()->getItemByConfigId(id);
    return row != nullptr ? row->getMaxPlus() : 0;
}

// A form without a target and without a plus row has a plus maximum of 0, so at evolution level 0
// the test is 0 < 0 and the answer is false.
bool WeaponMgr::isEvolve(int id, int evoLv) { return getEvoTarget(id) != 0 || evoLv < getEvoPlusMaxLevel(id); }

const WeaponUpgradeConfigItem* WeaponMgr::getUpgradeConfigItem(int level) {
    return WeaponUpgradeConfig::getConfig()->getItemForLevel(level);
}

bool WeaponMgr::isUpgrade(int level) { return getUpgradeConfigItem(level) != nullptr; }

bool WeaponMgr::isUpStar(int star) { return WeaponStarupConfig::getConfig()->getItemAt(star) != nullptr; }

int WeaponMgr::getUnlockStageId(int id) { return GameConstants::weaponUnlockStage(id); }

int WeaponMgr::getEquipPosStage(int slot) {
    // Slots 0 and 2 need no stage, slot 1 needs stage 30 and slot 3 stage 20.
    static constexpr int kStages[] = {0, 30, 0, 20};
    return slot >= 0 && slot < 4 ? kStages[slot] : -1;
}

// The first matching row in table order wins; 0 means the weapon type has no skin with box id 0.
int WeaponMgr::getDefaultSkin(int id) {
    for (const SkinConfigItem* row : SkinConfig::getConfig()->rows)
        if (row->getBoxId() == 0 && row->getWeaponType() == id) return row->getConfigId();
    return 0;
}

int WeaponMgr::getSkinBoxId(int skin) {
    const SkinConfigItem* row = skinRow(skin);
    return row != nullptr ? row->getBoxId() : 0;
}

// A skin without a row has box id 0 and so counts as default. getModelId relies on this to fall
// back to the form's own model for unknown skins.
bool WeaponMgr::isSkinDefault(int skin) { return getSkinBoxId(skin) < 1; }

int WeaponMgr::getSkinWeaponId(int skin) {
    const SkinConfigItem* row = skinRow(skin);
    return row != nullptr ? row->getWeaponType() : 0;
}

int WeaponMgr::getSkinPrice(int skin) {
    const SkinConfigItem* row = skinRow(skin);
    return row != nullptr ? row->getPrice() : 0;
}

std::vector<int> WeaponMgr::getSkinList(int listType) {
    // A list type of 411 selects the rows of weapon type 11. The subtraction is done in 64 bits
    // because a very low int minus 400 would overflow.
    const std::int64_t weaponType = std::int64_t{listType} - 400;
    std::vector<int> skins;
    for (const SkinConfigItem* row : SkinConfig::getConfig()->rows)
        if (row->getWeaponType() == weaponType) skins.push_back(row->getConfigId());
    return skins;
}

int WeaponMgr::getModelId(int id, int skin) {
    if (skin != 0 && !isSkinDefault(skin)) {
        if (const SkinConfigItem* row = skinRow(skin)) return row->getModel();
    }
    const WeaponConfigItem* row = weaponRow(id);
    return row != nullptr ? row->getModelId() : 0;
}

int WeaponMgr::getBarrelLength(int modelId) { return s_barrelLengths[modelId]; }

// The key picks the cannon or tower price within the row. Without a row, or with a key of neither
// kind, the result is an empty cost, which passes every stock test; callers must check the limits
// themselves.
const BaseCost* WeaponMgr::getUpgradeCost(int key, int level) {
    s_costTmp.reset(GameConstants::MATERIAL_COIN);
    const WeaponUpgradeConfigItem* row = getUpgradeConfigItem(level);
    if (row == nullptr || !(WeaponConfig::isCannon(key) || WeaponConfig::isTower(key))) return &s_costTmp;
    s_costTmp.amount = WeaponUpgradeConfig::getUpgradeCoins(*row, key, level);
    s_costTmp.items = MaterialMgr::getCostItems(WeaponUpgradeConfig::getUpgradeItem(*row, key));
    return &s_costTmp;
}

const BaseCost* WeaponMgr::getUpStarCost(int key, int star) {
    s_costTmp.reset(GameConstants::MATERIAL_COIN);
    const WeaponStarupConfigItem* row = WeaponStarupConfig::getConfig()->getItemByStar(star);
    if (row == nullptr || !(WeaponConfig::isCannon(key) || WeaponConfig::isTower(key))) return &s_costTmp;
    s_costTmp.amount = WeaponStarupConfig::getStarupCoins(*row, key);
    s_costTmp.items = MaterialMgr::getCostItems(WeaponStarupConfig::getStarupItem(*row, key));
    return &s_costTmp;
}

const BaseCost* WeaponMgr::getEvolveCost(int id, bool plus) {
    if (!plus) {
        s_costTmp.reset(GameConstants::MATERIAL_COIN);
        if (const WeaponEvolveConfigItem* row = WeaponEvolveConfig::getConfig()->getItemByConfigId(id)) {
            s_costTmp.amount = row->getEnvolveCost();
            s_costTmp.items = MaterialMgr::getCostItems(row->getEnvolveItem());
        }
    } else {
        // Plus evolution is priced in crystals, the change of form in coins. evolve reads the
        // currency back from the record, so it must be set even when no row is found.
        s_costTmp.reset(GameConstants::MATERIAL_CRYSTAL);
        if (const WeaponEvolvePlusConfigItem* row = WeaponEvolvePlusConfig::getConfig()->getItemByConfigId(id)) {
            s_costTmp.amount = row->getEnvolveCost();
            s_costTmp.items = MaterialMgr::getCostItems(row->getEnvolveItem());
        }
    }
    return &s_costTmp;
}

int WeaponMgr::unlock(int key, bool checkOnly) {
    const WeaponItemSaver* weapon = data()->getWeapon(key);
    // Level 0 is the locked state, so any other level is answered as already at the maximum, the
    // same code as for a missing weapon.
    if (weapon == nullptr || weapon->getLevel() != 0) return ResultCode::AT_MAXIMUM;
    const int price = getUnlockPrice(weapon->getItemId());
    if (data()->getMaterial(GameConstants::MATERIAL_CRYSTAL) < price) return ResultCode::NOT_ENOUGH_CRYSTAL;
    if (checkOnly) return ResultCode::OK;
    data()->createWeapon(key)->setLevel(1);
    data()->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -price, REASON_UPGRADE);
    data()->save();
    GameDataMgr::updateEvent(EventDef::UI_updateWeapon, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_updateWeaponUnlock, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    return ResultCode::OK;
}

int WeaponMgr::upgrade(int key, int currentId, int level, bool checkOnly) {
    // Copied by value, since the next cost call overwrites the shared record. The stock is tested
    // before the maximum here, so a weapon at its form's maximum can still be answered with a
    // shortage code.
    const BaseCost cost = *getUpgradeCost(key, level);
    if (data()->getMaterial(GameConstants::MATERIAL_COIN) < cost.amount) return ResultCode::NOT_ENOUGH_COIN;
    if (!data()->hasMaterials(cost.items)) return ResultCode::NOT_ENOUGH_MATERIAL;
    // Past the last upgrade row the cost is empty: the maximum is what stops a free level-up.
    if (level < 0 || level >= getMaxLevel(currentId) || !isUpgrade(level)) return ResultCode::AT_MAXIMUM;
    const WeaponItemSaver* weapon = data()->getWeapon(key);
    if (weapon == nullptr) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    data()->createWeapon(key)->setLevel(level + 1);
    pay(GameConstants::MATERIAL_COIN, cost);
    saveAndAnnounce();
    return ResultCode::OK;
}

int WeaponMgr::upStar(int key, int star, bool checkOnly) {
    const WeaponItemSaver* weapon = data()->getWeapon(key);
    // With a maximum of 5, star 4 may rise and star 5 is refused. Unlike in upgrade, this limit is
    // tested before the price.
    if (weapon == nullptr || star < 0 || star >= getMaxStar(weapon->getItemId())) return ResultCode::AT_MAXIMUM;
    const BaseCost cost = *getUpStarCost(key, star);
    if (data()->getMaterial(GameConstants::MATERIAL_COIN) < cost.amount) return ResultCode::NOT_ENOUGH_COIN;
    if (!data()->hasMaterials(cost.items)) return ResultCode::NOT_ENOUGH_MATERIAL;
    if (!WeaponStarupConfig::getConfig()->canStarUp(star)) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    data()->createWeapon(key)->setStar(weapon->getStar() + 1);
    pay(GameConstants::MATERIAL_COIN, cost);
    saveAndAnnounce();
    AchievementMgr::getInstance()->addExp(WeaponConfig::isCannon(key) ? 6 : 7, 1);
    return ResultCode::OK;
}

int WeaponMgr::evolve(int key, int currentId, int, bool checkOnly) {
    const int target = getEvoTarget(currentId);
    // A form with a target changes into it; only a form without one gains plus levels. With
    // neither row the cost is empty, and the plus maximum of 0 is what refuses the evolution.
    const bool plus = target == 0;
    const BaseCost cost = *getEvolveCost(currentId, plus);
    if (data()->getMaterial(cost.currency) < cost.amount)
        return plus ? ResultCode::NOT_ENOUGH_CRYSTAL : ResultCode::NOT_ENOUGH_COIN;
    if (!data()->hasMaterials(cost.items)) return ResultCode::NOT_ENOUGH_MATERIAL;
    const WeaponItemSaver* weapon = data()->getWeapon(key);
    if (weapon == nullptr) return ResultCode::AT_MAXIMUM;
    // The saver's own evolution level decides, whatever the caller passed.
    if (plus && weapon->getEvoLv() >= getEvoPlusMaxLevel(currentId)) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    if (plus) {
        data()->createWeapon(key)->setEvoLv(weapon->getEvoLv() + 1);
    } else {
        // The key stays the same and only the form id moves on, so later lookups by form id use
        // the target's rows.
        data()->createWeapon(key)->setItemId(target);
    }
    pay(cost.currency, cost);
    saveAndAnnounce();
    ManagerHooks::redDots().checkWeapon();
    return ResultCode::OK;
}

void WeaponMgr::initData() {
    // The assignment replaces the whole map, so zeros entered by earlier lookups of
    // getBarrelLength disappear.
    s_barrelLengths = {
        {110, 110}, {111, 123}, {112, 145}, {113, 145}, {120, 110}, {121, 110}, {122, 110},
        {123, 110}, {130, 110}, {131, 110}, {132, 110}, {133, 110}, {140, 110}, {141, 110},
        {142, 120}, {143, 120}, {210, 90},  {211, 90},  {212, 90},  {220, 38},  {221, 38},
        {222, 38},  {230, 64},  {231, 64},  {232, 64},  {240, 0},   {241, 0},   {242, 0},
    };
}

void WeaponMgr::unlockWeapons() {
    if (!data()->isSetuped()) return;
    std::vector<int> weapons = getCannons();
    for (int id : getTowers()) weapons.push_back(id);
    for (int id : weapons) {
        // Weapons already at level 1 or above are left alone, so running this again changes
        // nothing.
        if (data()->getWeapon(id)->getLevel() < 1) data()->createWeapon(id)->setLevel(1);
    }
}

/*
 * Works out accessory limits and prices from the config tables and carries out unlock, upgrade,
 * star-up and reset. Each action computes its price and makes all its checks before it changes
 * anything; then it applies the change and the payment, saves, and sends UI events. With checkOnly
 * set, an action stops after the checks. Player data is read and written through GameDataMgr
 * instance 0.
 */
#include "managers/AccessoryMgr.h"

#include <cstdint>
#include <map>

#include "base/util/EventDef.h"
#include "config/AccessoryConfig.h"
#include "config/AccessoryParamConfig.h"
#include "config/AccessoryResetConfig.h"
#include "config/AccessoryStarupConfig.h"
#include "config/AccessoryUpgradeConfig.h"
#include "config/ConfigMath.h"
#include "config/CubeUpgradeConfig.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/ResultCode.h"

// The upgrade, star and reset price getters all return a pointer to this one object, so a result
// holds only until the next such call. Copy what is needed at once, and do not call them from
// several threads.
BaseCost AccessoryMgr::s_cost;

namespace {

// Statistics reasons: accessory payments, and the refund of a reset.
constexpr int REASON_ACCESSORY = 2;
constexpr int REASON_REFUND = 0;

GameDataMgr* data() { return GameDataMgr::getInst(0); }

// The parameter table is looked up by rank and not by accessory id, so accessories of the same
// rank share limits and rates. An unknown id is looked up with rank 0.
const AccessoryParamConfigItem* paramRow(int id) {
    return AccessoryParamConfig::getConfig()->getItemByConfigId(AccessoryMgr::getRank(id));
}

int coins() { return data()->getMaterial(GameConstants::MATERIAL_COIN); }

// Does not check the balance, so callers must have compared coins and materials first. The false
// flag takes the listed amounts, where reset passes true to give them.
void pay(const BaseCost& cost) {
    data()->updateMaterial(GameConstants::MATERIAL_COIN, -cost.amount, REASON_ACCESSORY);
    data()->updateMaterials(cost.items, REASON_ACCESSORY, false);
}

}  // namespace

std::vector<int> AccessoryMgr::getList(int type) {
    std::vector<int> ids;
    for (const AccessoryConfigItem* row : AccessoryConfig::getConfig()->rows)
        if (row->getType() == type) ids.push_back(row->getConfigId());
    return ids;
}

int AccessoryMgr::getRank(int id) {
    const AccessoryConfigItem* row = AccessoryConfig::getConfig()->getItemByConfigId(id);
    return row != nullptr ? row->getRank() : 0;
}

int AccessoryMgr::getMaxStar(int id) {
    const AccessoryParamConfigItem* param = paramRow(id);
    return param != nullptr ? param->getMaxStar() : 0;
}

int AccessoryMgr::getMaxLevel(int id) {
    // Cubes have a level table of their own and are handled before the lookup by rank.
    if (MaterialMgr::isCube(id)) return CubeUpgradeConfig::getConfig()->getMaxLevel();
    const AccessoryParamConfigItem* param = paramRow(id);
    return param != nullptr ? param->getMaxLv() : 0;
}

const AccessoryUpgradeConfigItem* AccessoryMgr::getUpgradeConfigItem(int level) {
    return AccessoryUpgradeConfig::getConfig()->getItemForLevel(level);
}

// Level 0 alone means locked. Unlocking sets level 1, and isUpStar and isUpgrade both refuse a
// locked accessory.
bool AccessoryMgr::isLock(int, int level) { return level == 0; }

bool AccessoryMgr::isUpStar(int id, int level, int star) { return !isLock(id, level) && star < getMaxStar(id); }

bool AccessoryMgr::isUpgrade(int id, int level) { return !isLock(id, level) && level < getMaxLevel(id); }

int AccessoryMgr::getUnlockFragment(int id) {
    if (MaterialMgr::isCube(id)) return CubeUpgradeConfig::getConfig()->getUnlockFragment();
    const AccessoryParamConfigItem* param = paramRow(id);
    // -1 means that there is no row. It has to differ from 0, which isSatisfyUnlock accepts as a
    // price.
    return param != nullptr ? param->getUnlockFragment() : -1;
}

bool AccessoryMgr::isSatisfyUnlock(int id) {
    const int fragments = getUnlockFragment(id);
    // Fragments are counted as a material whose id is the accessory's own id.
    return fragments >= 0 && data()->getMaterial(id) >= fragments;
}

// Gives the price of the step from this level to the next. When no row applies, the freshly reset
// cost is returned, so the result does not tell a maximum from a free step; upgrade checks the
// level itself.
const BaseCost* AccessoryMgr::getUpgradeCost(int id, int level) {
    s_cost.reset(0);
    if (MaterialMgr::isCube(id)) {
        if (const CubeUpgradeConfigItem* row = CubeUpgradeConfig::getConfig()->getItemByConfigId(level)) {
            s_cost.amount = row->getCoin();
            s_cost.items = {{id, row->getFragment()}};
        }
        return &s_cost;
    }
    const AccessoryParamConfigItem* param = paramRow(id);
    const AccessoryUpgradeConfigItem* row = getUpgradeConfigItem(level);
    if (param == nullptr || row == nullptr || level >= getMaxLevel(id)) return &s_cost;
    // The calculation is in float, which holds whole numbers exactly only up to 16,777,216, so
    // larger coin sums may be slightly off.
    const float coins = static_cast<float>(AccessoryUpgradeConfig::getUpgradeCoins(*row, level));
    s_cost.amount = truncateToInt(coins * static_cast<float>(param->getUpgCoinRate()));
    // Multiplied in 64 bits because the product can exceed an int: 50,000 times 50,000 is
    // 2,500,000,000, which is then held at 2,147,483,647.
    const std::int64_t items = std::int64_t{row->getItemCost()} * param->getUpgItemRate();
    s_cost.items = {{UPGRADE_MATERIAL, saturateToInt(items)}};
    return &s_cost;
}

// The row is chosen by the current star, so star 0 gives the price of the first star.
const BaseCost* AccessoryMgr::getUpStarCost(int id, int star) {
    s_cost.reset(0);
    const AccessoryStarupConfigItem* row = AccessoryStarupConfig::getConfig()->getItemByConfigId(star);
    if (row == nullptr || star >= getMaxStar(id)) return &s_cost;
    s_cost.amount = row->getCoin();
    s_cost.items = {{id, row->getFragment()}};
    return &s_cost;
}

const BaseCost* AccessoryMgr::getResetCost(int id) {
    s_cost.reset(0);
    if (const AccessoryResetConfigItem* row = AccessoryResetConfig::getConfig()->getItemByConfigId(getRank(id)))
        s_cost.amount = row->getCrystal();
    return &s_cost;
}

// Adds up the price of each step taken so far. For level 3 and star 2 these are the upgrades from
// levels 2 and 1 and the star steps from 1 and 0.
ItemAmounts AccessoryMgr::getEnhanceCost(int id, int level, int star) {
    std::int64_t totalCoins = 0;
    std::map<int, std::int64_t> goods;
    // Each cost is added to the totals before the next getter call overwrites the shared object.
    // The sums are 64-bit, so many steps cannot overflow them as they could an int.
    auto add = [&](const BaseCost& cost) {
        totalCoins += cost.amount;
        for (const auto& [material, count] : cost.items) goods[material] += count;
    };
    // Stops at level 1, because that level comes from unlocking, and the unlock fragments are not
    // refunded.
    for (int l = level - 1; l >= 1; --l) add(*getUpgradeCost(id, l));
    for (int s = star - 1; s >= 0; --s) add(*getUpStarCost(id, s));
    ItemAmounts refund;
    // Coins come back at 80 percent with the fraction dropped, so 1,001 coins give 800. The other
    // goods are returned in full.
    refund.emplace_back(GameConstants::MATERIAL_COIN, truncateToInt(static_cast<float>(totalCoins) * 0.8f));
    for (const auto& [material, count] : goods) refund.emplace_back(material, saturateToInt(count));
    return refund;
}

int AccessoryMgr::unlock(int id, bool checkOnly) {
    const AccessoryItemSaver* accessory = data()->getAccessory(id);
    // Unlocking again would reset the accessory to level 1.
    if (accessory == nullptr || accessory->getLevel() != 0) return ResultCode::AT_MAXIMUM;
    const int fragments = getUnlockFragment(id);
    // Without its rows the price is -1, which would give a fragment instead of taking one.
    if (fragments < 0) return ResultCode::AT_MAXIMUM;
    if (data()->getMaterial(id) < fragments) return ResultCode::NOT_ENOUGH_MATERIAL;
    if (checkOnly) return ResultCode::OK;
    // The checks used a read-only view; createAccessory gives the entry that is changed and kept.
    data()->createAccessory(id)->setLevel(1);
    data()->updateMaterial(id, -fragments, REASON_ACCESSORY);
    data()->save();
    GameDataMgr::updateEvent(EventDef::UI_updateAccessory, nullptr);
    if (MaterialMgr::isCube(id)) GameDataMgr::updateEvent(EventDef::UI_updateWeapon, nullptr);
    return ResultCode::OK;
}

int AccessoryMgr::upgrade(int id, int level, bool checkOnly) {
    // Copied, since the shared cost object may be overwritten before the payment.
    const BaseCost cost = *getUpgradeCost(id, level);
    if (coins() < cost.amount) return ResultCode::NOT_ENOUGH_COIN;
    if (!data()->hasMaterials(cost.items)) return ResultCode::NOT_ENOUGH_MATERIAL;
    // A locked accessory is unlocked with fragments, never upgraded.
    if (level < 1 || level >= getMaxLevel(id)) return ResultCode::AT_MAXIMUM;
    const AccessoryItemSaver* accessory = data()->getAccessory(id);
    if (accessory == nullptr) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    // The new level is counted from the level argument, which must therefore be the accessory's
    // current level.
    data()->createAccessory(id)->setLevel(level + 1);
    pay(cost);
    data()->save();
    GameDataMgr::updateEvent(EventDef::UI_updateAccessory, nullptr);
    return ResultCode::OK;
}

int AccessoryMgr::upStar(int id, int, int star, bool checkOnly) {
    const BaseCost cost = *getUpStarCost(id, star);
    // The limit is tested before the balance here, unlike in upgrade, so a full accessory reports
    // AT_MAXIMUM even when coins are short.
    if (star < 0 || star >= getMaxStar(id)) return ResultCode::AT_MAXIMUM;
    if (coins() < cost.amount) return ResultCode::NOT_ENOUGH_COIN;
    if (!data()->hasMaterials(cost.items)) return ResultCode::NOT_ENOUGH_MATERIAL;
    const AccessoryItemSaver* accessory = data()->getAccessory(id);
    if (accessory == nullptr) return ResultCode::AT_MAXIMUM;
    if (checkOnly) return ResultCode::OK;
    data()->createAccessory(id)->setStar(accessory->getStar() + 1);
    pay(cost);
    data()->save();
    GameDataMgr::updateEvent(EventDef::UI_updateAccessory, nullptr);
    return ResultCode::OK;
}

// The refund is computed from the level and star passed in, so they must match the stored ones.
int AccessoryMgr::reset(int id, int level, int star) {
    const ItemAmounts refund = getEnhanceCost(id, level, star);
    const int price = getResetCost(id)->amount;
    const AccessoryItemSaver* accessory = data()->getAccessory(id);
    // A reset without a price (no row for the rank) would hand out the refund for nothing, and a
    // locked accessory would be unlocked by it.
    if (accessory == nullptr || price <= 0 || accessory->getLevel() == 0) return ResultCode::AT_MAXIMUM;
    if (data()->getMaterial(GameConstants::MATERIAL_CRYSTAL) < price) return ResultCode::NOT_ENOUGH_CRYSTAL;
    // No check follows this point, so the price, the reset and the refund are applied together and
    // saved once.
    data()->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -price, REASON_ACCESSORY);
    AccessoryItemSaver* kept = data()->createAccessory(id);
    // Back to level 1 and not 0, so the accessory stays unlocked. This matches the refund, which
    // leaves out the unlock price.
    kept->setLevel(1);
    kept->setStar(0);
    data()->updateMaterials(refund, REASON_REFUND, true);
    data()->save();
    GameDataMgr::updateEvent(EventDef::UI_updateAccessory, nullptr);
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    return ResultCode::OK;
}

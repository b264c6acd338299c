/*
 * Stateless lookups that answer material questions from GameConstants and the config tables; each
 * call reads the table anew, and an unknown item id gives zeros here instead of a null row.
 */
#include "managers/MaterialMgr.h"

#include "config/ItemConfig.h"
#include "config/ItemCustomConfig.h"
#include "config/RewardCustomConfig.h"
#include "document/GameConstants.h"

bool MaterialMgr::isAccessoryFragment(int id) { return GameConstants::isAccessoryFragment(id); }
bool MaterialMgr::isCube(int id) { return GameConstants::isCube(id); }
bool MaterialMgr::isSkin(int id) { return GameConstants::isSkin(id); }

// A result of 0 covers both a missing row and a row priced 0; the caller cannot tell them apart.
int MaterialMgr::getPrice(int id) {
    const ItemConfigItem* row = ItemConfig::getConfig()->getItemByConfigId(id);
    return row != nullptr ? row->getSellPrice() : 0;
}

std::pair<int, int> MaterialMgr::getComposeOrDecompseData(int id) {
    const ItemConfigItem* row = ItemConfig::getConfig()->getItemByConfigId(id);
    if (row == nullptr) return {0, 0};
    return {row->getComposeItem(), row->getComposeCost()};
}

ItemAmounts MaterialMgr::getCostItems(int customId) { return ItemCustomConfig::getConfig()->getCostItems(customId); }

ItemAmounts MaterialMgr::getRewardItems(int rewardId) {
    return RewardCustomConfig::getConfig()->getRewardItems(rewardId);
}

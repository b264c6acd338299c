/*
 * Generates a row class holding the int fragment and coin values for the level identifying it.
 */
#pragma once
// Row of the table "cube_upgrade".

#include "config/items/ConfigItem.h"

#define CUBE_UPGRADE_CONFIG_ITEM_KEYS(KEY)   \
    KEY(FRAGMENT, "fragment", Int, Fragment) \
    KEY(COIN, "coin", Int, Coin)             \
    KEY(CONFIG_ID, "level", Int, ConfigId)

QV_CONFIG_ITEM(CubeUpgradeConfigItem, CUBE_UPGRADE_CONFIG_ITEM_KEYS);

/*
 * Generates a row class holding the int fragment and coin values for the star that identifies it.
 */
#pragma once
// Row of the table "accessory_starup".

#include "config/items/ConfigItem.h"

#define ACCESSORY_STARUP_CONFIG_ITEM_KEYS(KEY) \
    KEY(FRAGMENT, "fragment", Int, Fragment)   \
    KEY(COIN, "coin", Int, Coin)               \
    KEY(CONFIG_ID, "star", Int, ConfigId)

QV_CONFIG_ITEM(AccessoryStarupConfigItem, ACCESSORY_STARUP_CONFIG_ITEM_KEYS);

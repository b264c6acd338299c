/*
 * Generates a row class that pairs an int crystal value with the rank identifying it.
 */
#pragma once
// Row of the table "accessory_reset".

#include "config/items/ConfigItem.h"

#define ACCESSORY_RESET_CONFIG_ITEM_KEYS(KEY) \
    KEY(CRYSTAL, "crystal", Int, Crystal)     \
    KEY(CONFIG_ID, "rank", Int, ConfigId)

QV_CONFIG_ITEM(AccessoryResetConfigItem, ACCESSORY_RESET_CONFIG_ITEM_KEYS);

/*
 * Generates a row class that gives an int price for the num identifying it.
 */
#pragma once
// Row of the table "battery_price".

#include "config/items/ConfigItem.h"

#define BATTERY_PRICE_CONFIG_ITEM_KEYS(KEY) \
    KEY(PRICE, "price", Int, Price)         \
    KEY(CONFIG_ID, "num", Int, ConfigId)

QV_CONFIG_ITEM(BatteryPriceConfigItem, BATTERY_PRICE_CONFIG_ITEM_KEYS);

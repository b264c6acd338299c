/*
 * Generates an all-int row class identified by item_id, holding a sell price and the compose item
 * and cost.
 */
#pragma once
// Row of the table "item".

#include "config/items/ConfigItem.h"

#define ITEM_CONFIG_ITEM_KEYS(KEY)                      \
    KEY(CONFIG_ID, "item_id", Int, ConfigId)            \
    KEY(SELL_PRICE, "sell_price", Int, SellPrice)       \
    KEY(COMPOSE_ITEM, "compose_item", Int, ComposeItem) \
    KEY(COMPOSE_COST, "compose_cost", Int, ComposeCost)

QV_CONFIG_ITEM(ItemConfigItem, ITEM_CONFIG_ITEM_KEYS);

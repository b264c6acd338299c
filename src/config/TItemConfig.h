/*
 * Hands ConfigTable the TItemConfigItem row type and the table name.
 */
#pragma once
// The table "t_item".

#include "config/Config.h"
#include "config/items/TItemConfigItem.h"

class TItemConfig final : public ConfigTable<TItemConfig, TItemConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_item";
};

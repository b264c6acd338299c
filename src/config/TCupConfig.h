/*
 * Declares TCupConfigItem as the row type behind this table name.
 */
#pragma once
// The table "t_cup".

#include "config/Config.h"
#include "config/items/TCupConfigItem.h"

class TCupConfig final : public ConfigTable<TCupConfig, TCupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_cup";
};

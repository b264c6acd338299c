/*
 * Supplies ZombieConfigItem as row type and a table name to ConfigTable.
 */
#pragma once
// The table "zombie".

#include "config/Config.h"
#include "config/items/ZombieConfigItem.h"

class ZombieConfig final : public ConfigTable<ZombieConfig, ZombieConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "zombie";
};

/*
 * Makes SkinConfigItem the row type of a named ConfigTable, nothing more.
 */
#pragma once
// The table "skin".

#include "config/Config.h"
#include "config/items/SkinConfigItem.h"

class SkinConfig final : public ConfigTable<SkinConfig, SkinConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "skin";
};

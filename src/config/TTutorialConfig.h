/*
 * Couples TTutorialConfigItem to its table name and inherits the rest from ConfigTable.
 */
#pragma once
// The table "t_tutorial".

#include "config/Config.h"
#include "config/items/TTutorialConfigItem.h"

class TTutorialConfig final : public ConfigTable<TTutorialConfig, TTutorialConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_tutorial";
};

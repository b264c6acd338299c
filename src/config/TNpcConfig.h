/*
 * Specialises ConfigTable for TNpcConfigItem and gives it a name.
 */
#pragma once
// The table "t_npc".

#include "config/Config.h"
#include "config/items/TNpcConfigItem.h"

class TNpcConfig final : public ConfigTable<TNpcConfig, TNpcConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_npc";
};

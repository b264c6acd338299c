/*
 * Gives ConfigTable the VersionConfigItem row type and a name without a prefix.
 */
#pragma once
// The table "version".

#include "config/Config.h"
#include "config/items/VersionConfigItem.h"

class VersionConfig final : public ConfigTable<VersionConfig, VersionConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "version";
};

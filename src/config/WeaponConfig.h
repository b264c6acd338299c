#pragma once
// The table "weapon".

#include "config/Config.h"
#include "config/items/WeaponConfigItem.h"

class WeaponConfig final : public ConfigTable<WeaponConfig, WeaponConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon";
};

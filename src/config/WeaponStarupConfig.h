#pragma once
// The table "weapon_starup".

#include "config/Config.h"
#include "config/items/WeaponStarupConfigItem.h"

class WeaponStarupConfig final : public ConfigTable<WeaponStarupConfig, WeaponStarupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon_starup";
};

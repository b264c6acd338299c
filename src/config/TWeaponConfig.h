/*
 * Uses TWeaponConfigItem for its rows; WeaponConfig is a separate table and type.
 */
#pragma once
// The table "t_weapon".

#include "config/Config.h"
#include "config/items/TWeaponConfigItem.h"

class TWeaponConfig final : public ConfigTable<TWeaponConfig, TWeaponConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_weapon";
};

#pragma once
// A table of the same shape that no document names and nothing registers.

#include "config/Config.h"
#include "config/items/WeaponShowConfigItem.h"

class WeaponShowConfig final : public ConfigTable<WeaponShowConfig, WeaponShowConfigItem> {};

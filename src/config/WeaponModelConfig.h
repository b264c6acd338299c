#pragma once
// A table of the same shape that no document names and nothing registers.

#include "config/Config.h"
#include "config/items/WeaponModelConfigItem.h"

class WeaponModelConfig final : public ConfigTable<WeaponModelConfig, WeaponModelConfigItem> {};

#pragma once
// A table of the same shape that no document names and nothing registers.

#include "config/Config.h"
#include "config/items/MineConfigItem.h"

class MineConfig final : public ConfigTable<MineConfig, MineConfigItem> {};

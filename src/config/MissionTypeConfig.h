#pragma once
// A table of the same shape that no document names and nothing registers.

#include "config/Config.h"
#include "config/items/MissionTypeConfigItem.h"

class MissionTypeConfig final : public ConfigTable<MissionTypeConfig, MissionTypeConfigItem> {};

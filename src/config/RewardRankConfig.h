#pragma once
// A table of the same shape that no document names and nothing registers.

#include "config/Config.h"
#include "config/items/RewardRankConfigItem.h"

class RewardRankConfig final : public ConfigTable<RewardRankConfig, RewardRankConfigItem> {};

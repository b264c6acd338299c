#pragma once
// A table of the same shape that no document names and nothing registers.

#include "config/Config.h"
#include "config/items/TSceneConfigItem.h"

class TSceneConfig final : public ConfigTable<TSceneConfig, TSceneConfigItem> {};

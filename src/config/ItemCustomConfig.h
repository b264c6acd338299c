#pragma once
// The table "item_custom".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/ItemCustomConfigItem.h"

class ItemCustomConfig final : public ConfigTable<ItemCustomConfig, ItemCustomConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "item_custom";

    // The cost list of an id: (item_1, num_1) to (item_4, num_4) without the pairs whose count is 0;
    // empty when no row has the id.
    std::vector<ConfigItemPair> getCostItems(int customId) const;
};

#pragma once
// The player's accessories and the set of owned skins.

#include <set>

#include "document/AccessoryItemSaver.h"
#include "document/BaseSaver.h"
#include "document/SaverItems.h"

class AccessorySaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ITEMS;
    static const char* const KEY_SKINS;

    AccessorySaver();

    // Replaces every accessory and skin with the text's; items handed out before stay valid.
    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    const SaverItems<AccessoryItemSaver>::Map& getItems() const { return items_.all(); }
    // The accessory's item, or its defaults while it has none (nothing is added); never null.
    const AccessoryItemSaver* getItem(int accessoryId) const { return items_.view(accessoryId); }
    // The accessory's item, created with its defaults when missing, for a change that is kept; never null.
    AccessoryItemSaver* createItem(int accessoryId) { return items_.get(accessoryId); }
    bool isSkin(int skinId) const { return skins_.count(skinId) != 0; }
    // Adds the skin to the owned set; always true.
    bool setSkin(int skinId);
    const std::set<int>& getSkins() const { return skins_; }

private:
    SaverItems<AccessoryItemSaver> items_;
    std::set<int> skins_;
};

#pragma once
// The player's weapons and the four equip slots that decide which of them go into battle.

#include <array>

#include "document/BaseSaver.h"
#include "document/SaverItems.h"
#include "document/WeaponItemSaver.h"

class WeaponSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ITEMS;
    static const char* const KEY_EQUIPPED;
    static constexpr int EQUIP_SLOTS = 4;

    WeaponSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    const SaverItems<WeaponItemSaver>::Map& getItems() const { return items_.all(); }
    // The weapon's item, or its defaults while it has none (nothing is added); never null.
    const WeaponItemSaver* getItem(int weaponId) const { return items_.view(weaponId); }
    // The weapon's item, created with its defaults when missing, for a change that is kept; never null.
    WeaponItemSaver* createItem(int weaponId) { return items_.get(weaponId); }
    // Weapon id in equip slot 0..3 (0 = empty); 0 for any other slot number.
    int getEquippedItem(int slot) const;
    // A slot outside 0..3 changes nothing.
    void setEquippedItem(int slot, int weaponId);

private:
    SaverItems<WeaponItemSaver> items_;
    std::array<int, EQUIP_SLOTS> equipped_{11, 0, 0, 0};
};

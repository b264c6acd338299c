#pragma once
// One accessory: level, star and the weapon slot that holds it.

#include "document/BaseSaver.h"
#include "document/GameSecurity.h"

class AccessoryItemSaver : public BaseSaver {
public:
    static const char* const KEY_LEVEL;
    static const char* const KEY_ITEM_ID;
    static const char* const KEY_EQUIPPED_WEAPON_ID;
    static const char* const KEY_EQUIPPED_WEAPON_INDEX;
    static const char* const KEY_STAR;
    static const char* const KEY_EQUIPPED;

    explicit AccessoryItemSaver(int accessoryId);

    // Receives the "items" container and reads the member named after this accessory.
    void parse(const engine::JsonNode& items) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getLevel() const { return level_.get(); }
    virtual void setLevel(int v) { level_.set(v); }
    virtual int getStar() const { return star_.get(); }
    virtual void setStar(int v) { star_.set(v); }
    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int v) { itemId_ = v; }
    virtual int getEquippedWeaponId() const { return weaponId_; }
    virtual void setEquippedWeaponId(int v) { weaponId_ = v; }
    virtual int getEquippedWeaponIndex() const { return weaponIndex_; }
    virtual void setEquippedWeaponIndex(int v) { weaponIndex_ = v; }

private:
    SecureInt level_{0};
    SecureInt star_{0};
    int itemId_;
    int weaponId_ = 0;
    int weaponIndex_ = -1;
    [[maybe_unused]] int accessoryId_;
};

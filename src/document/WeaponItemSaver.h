#pragma once
// One weapon: level, form, star, worn skin, extra evolution steps and four accessory slots.

#include <array>

#include "document/BaseSaver.h"
#include "document/GameSecurity.h"

class WeaponItemSaver : public BaseSaver {
public:
    static const char* const KEY_LEVEL;
    static const char* const KEY_STAR;
    static const char* const KEY_SKIN;
    static const char* const KEY_ITEM_ID;
    static const char* const KEY_EVO_LV;
    static const char* const KEY_ACCESSORY_EQUIPPED;
    static constexpr int ACCESSORY_SLOTS = 4;

    explicit WeaponItemSaver(int weaponId);

    // Receives the "items" container and reads the member named after this weapon.
    void parse(const engine::JsonNode& items) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getLevel() const { return level_.get(); }
    virtual void setLevel(int v) { level_.set(v); }
    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int v) { itemId_ = v; }
    virtual int getStar() const { return star_.get(); }
    virtual void setStar(int v) { star_.set(v); }
    virtual int getSkin() const { return skin_.get(); }
    virtual void setSkin(int v) { skin_.set(v); }
    virtual int getEvoLv() const { return evoLv_.get(); }
    virtual void setEvoLv(int v) { evoLv_.set(v); }

    // Accessory id in slot 0..3; 0 for an empty slot and for any other slot number.
    int getEquippedAccessory(int slot) const;
    // Stores the accessory id (0 empties); a slot outside 0..3 changes nothing.
    void equipAccessory(int slot, int accessoryId);

private:
    int slotCount_ = ACCESSORY_SLOTS;
    SecureInt level_{0};
    int itemId_;
    SecureInt star_{0};
    SecureInt skin_{0};
    SecureInt evoLv_{0};
    [[maybe_unused]] int weaponId_;
    std::array<int, ACCESSORY_SLOTS> accessories_{};
};

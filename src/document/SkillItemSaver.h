#pragma once
// The skill that comes with one weapon: level, star and current skill form.

#include "document/BaseSaver.h"
#include "document/GameSecurity.h"

class SkillItemSaver : public BaseSaver {
public:
    static const char* const KEY_LEVEL;
    static const char* const KEY_STAR;
    static const char* const KEY_ITEM_ID;

    explicit SkillItemSaver(int weaponId);

    // Receives the "items" container and reads the member named after its weapon.
    void parse(const engine::JsonNode& items) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getLevel() const { return level_.get(); }
    virtual void setLevel(int v) { level_.set(v); }
    virtual int getStar() const { return star_.get(); }
    virtual void setStar(int v) { star_.set(v); }
    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int v) { itemId_ = v; }

private:
    SecureInt level_{1};
    SecureInt star_{0};
    int itemId_;
    [[maybe_unused]] int weaponId_;
};

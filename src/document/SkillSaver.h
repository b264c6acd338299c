#pragma once
// One skill item per weapon id.

#include "document/BaseSaver.h"
#include "document/SaverItems.h"
#include "document/SkillItemSaver.h"

class SkillSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ITEMS;

    SkillSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    const SaverItems<SkillItemSaver>::Map& getItems() const { return items_.all(); }
    // The weapon's skill, or its defaults while it has none (nothing is added); never null.
    const SkillItemSaver* getItem(int weaponId) const { return items_.view(weaponId); }
    // The weapon's skill, created with its defaults when missing, for a change that is kept; never null.
    SkillItemSaver* createItem(int weaponId) { return items_.get(weaponId); }

private:
    SaverItems<SkillItemSaver> items_;
};

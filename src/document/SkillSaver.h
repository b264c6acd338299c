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
    // The weapon's skill, created with its defaults when missing; never null.
    SkillItemSaver* getItem(int weaponId);

private:
    SaverItems<SkillItemSaver> items_;
};

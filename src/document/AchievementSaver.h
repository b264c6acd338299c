#pragma once
// One progress item per achievement.

#include "document/AchievementItemSaver.h"
#include "document/BaseSaver.h"
#include "document/SaverItems.h"

class AchievementSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ITEMS;

    AchievementSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    const SaverItems<AchievementItemSaver>::Map& getItems() const { return items_.all(); }
    // Created on demand; never null.
    AchievementItemSaver* getItem(int achievementId);

private:
    SaverItems<AchievementItemSaver> items_;
};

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
    // The achievement's progress, or its defaults while it has none (nothing is added); never null.
    const AchievementItemSaver* getItem(int achievementId) const { return items_.view(achievementId); }
    // Created on demand, for a change that is kept; never null.
    AchievementItemSaver* createItem(int achievementId) { return items_.get(achievementId); }

private:
    SaverItems<AchievementItemSaver> items_;
};

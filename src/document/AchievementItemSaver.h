#pragma once
// Progress on one achievement and the reward tiers claimed.

#include "document/BaseSaver.h"

class AchievementItemSaver : public BaseSaver {
public:
    static const char* const KEY_LEVEL;
    static const char* const KEY_ITEM_ID;
    static const char* const KEY_EXP;
    static const char* const KEY_CLAIMED;

    explicit AchievementItemSaver(int achievementId);

    // Receives the "items" container; keys missing from its member keep their values.
    void parse(const engine::JsonNode& items) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getLevel() const { return level_; }
    virtual void setLevel(int v) { level_ = v; }
    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int v) { itemId_ = v; }
    virtual int getExp() const { return exp_; }
    virtual void setExp(int v) { exp_ = v; }
    virtual bool getClaimed() const { return claimed_; }
    virtual void setClaimed(bool v) { claimed_ = v; }

private:
    int level_ = 0;
    int itemId_ = 0;
    int exp_ = 0;
    bool claimed_ = false;
};

/*
 * Holds the event state as plain fields beside a set of mission items looked up by kind. Other
 * code reads and changes it through the accessors, while parse and dump carry it from and to the
 * save. The setters store what they are given without checking a range.
 */
#pragma once
// The weekly-mission event and the last counted login, purchase and free slot draw.

#include <cstdint>

#include "document/BaseSaver.h"
#include "document/SaverItems.h"
#include "document/WeeklyMissionItemSaver.h"

class GameEventSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_WEEKLY_MISSION_ITEMS;
    static const char* const KEY_WEEKLY_MISSION_TIME;
    static const char* const KEY_WEEKLY_MISSION_INDEX;
    static const char* const KEY_LOGIN_LAST_TIME;
    static const char* const KEY_PURCHASE_LAST_TIME;
    static const char* const KEY_SLOT_LAST_TIME;

    GameEventSaver();

    // node is this saver's own object, whereas dump receives the parent and adds a member called
    // NAME to it.
    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int64_t getWeeklyMissionTime() const { return weeklyTime_; }
    virtual void setWeeklyMissionTime(int64_t v) { weeklyTime_ = v; }
    virtual int getWeeklyMissionIndex() const { return weeklyIndex_; }
    virtual void setWeeklyMissionIndex(int v) { weeklyIndex_ = v; }
    virtual int64_t getLastPurchaseTime() const { return lastPurchase_; }
    virtual void setLastPurchaseTime(int64_t v) { lastPurchase_ = v; }
    virtual int64_t getLastLoginTime() const { return lastLogin_; }
    virtual void setLastLoginTime(int64_t v) { lastLogin_ = v; }
    virtual int64_t getLastSlotTime() const { return lastSlot_; }
    virtual void setLastSlotTime(int64_t v) { lastSlot_ = v; }

    // Null for a kind that has no item.
    WeeklyMissionItemSaver* getWeeklyMissionItemSaver(int kind) const { return items_.find(kind); }
    WeeklyMissionItemSaver* createWeeklyMissionItemSaver(int kind) { return items_.get(kind); }
    void clearItems() { items_.destroyAll(); }

private:
    SaverItems<WeeklyMissionItemSaver> items_;
    // These initial zeros equal the fallbacks in parse, so a new saver and one that parsed an
    // empty object hold the same times and index.
    int64_t weeklyTime_ = 0;
    int weeklyIndex_ = 0;
    int64_t lastLogin_ = 0;
    int64_t lastPurchase_ = 0;
    int64_t lastSlot_ = 0;
};

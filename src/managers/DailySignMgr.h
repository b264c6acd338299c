#pragma once
// The daily sign-in calendar: one entry of the current cycle a local day on the corrected server
// clock, doubled from a VIP level per entry, the next cycle once every entry was claimed.

#include "document/ItemAmount.h"

class DailySaver;

class DailySignMgr {
public:
    static DailySignMgr* getInstance();

    // After the document load: builds the entries and moves on to the next cycle when the current
    // one is complete and a new day has begun.
    void init();
    // The entries of the saved cycle (cycle 1 when the saved one has no rows).
    void initItems();
    int getItemCount() const { return static_cast<int>(items_.size()); }
    // The entry of a day counted from 1; (0, 0) outside 1..count.
    ItemAmount getItemData(int day) const;
    // The local date of the server clock is later than that of the last claim, and the clock is
    // corrected.
    bool isAnotherDay() const;
    // The day is the next one of the cycle, within it, and a new day has begun.
    bool isSignDay(int day) const;
    bool isAvailable() const;
    int getVipDouble(int day) const;
    bool isVipDouble(int vipLevel, int day) const;
    bool isPopuped() const { return popuped_; }
    void setPopuped() { popuped_ = true; }
    // Claims the day and answers what it granted (the count doubled for the VIP level); (0, 0)
    // and nothing claimed when isSignDay(day) is false.
    ItemAmount signDay(int day);

private:
    DailySaver* saver() const;

    ItemAmounts items_;
    bool popuped_ = false;
};

#pragma once
// The player's long-term achievements: a running value per kind, fifteen tiers with rising
// targets from the "achievement" table, and the reward of each tier. Registered with the
// document layer as its achievement sink (coins spent reach kind 3 through it).

#include <vector>

#include "document/DocumentServices.h"
#include "document/ItemAmount.h"

class AchievementMgr : public AchievementSink {
public:
    static constexpr int MAX_LEVEL = 15;

    static AchievementMgr* getInstance();

    // The config ids of the table, in table order.
    std::vector<int> getItems() const;
    // The target of the kind's current level; -1 without a row (or without that target).
    int getExp(int kind) const;
    // Below the last level, with a target, and the running value has reached it.
    bool isComplete(int kind) const;
    // The reward of the kind's current level; empty without a row.
    ItemAmounts getRewardItems(int kind) const;
    // Claims the current tier when it is complete: ResultCode::OK with the goods granted (also
    // stored in `granted` when given), else ResultCode::NOT_ACTIVE and nothing changes.
    int claimReward(int kind, ItemAmounts* granted = nullptr);
    // Kind 1 stores the value, every other kind adds it; no save.
    void addExp(int kind, int value) override;

private:
    AchievementMgr() = default;
};

#pragma once
// One weekly-mission kind: the week's progress and its seven claimed reward tiers.

#include <array>

#include "document/BaseSaver.h"

class WeeklyMissionItemSaver : public BaseSaver {
public:
    static const char* const KEY_EXP;
    static const char* const KEY_CLAIMED;
    static constexpr int TIERS = 7;

    explicit WeeklyMissionItemSaver(int kind);

    // Receives its own member object.
    void parse(const engine::JsonNode& member) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getExp() const { return exp_; }
    virtual void setExp(int v) { exp_ = v; }

    // Tiers 0..6; any other tier reads false and cannot be set.
    bool getClaimed(int tier) const;
    void setClaimed(int tier);

private:
    int exp_ = 0;
    std::array<bool, TIERS> claimed_{};
};

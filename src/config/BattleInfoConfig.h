#pragma once
// The table "battle_info".

#include "config/Config.h"
#include "config/items/BattleInfoConfigItem.h"

class BattleInfoConfig final : public ConfigTable<BattleInfoConfig, BattleInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "battle_info";

    // The championship level of a player's cups: the row with the greatest "start_cup" not above the
    // cups (the first on equal values); null when every level starts above.
    const BattleInfoConfigItem* getItemForCups(int cups) const;

    // Cup change of a duel lasting `seconds` for a player holding `cups`: (t - base_time - c) /
    // fix_param (0 when fix_param is 0), held within [min_cup, max_cup] when won and
    // [-max_cup, -min_cup] when lost, and never taking the player below "start_cup".
    static int getCupChange(const BattleInfoConfigItem& level, int seconds, int cups, bool won);
    // Cups of a battle time: max(base_time, t) + start_cup - base_time.
    static int getCupsForTime(const BattleInfoConfigItem& level, int seconds);
    // Battle time of cups: max(start_cup, c) + base_time - start_cup.
    static int getTimeForCups(const BattleInfoConfigItem& level, int cups);
};

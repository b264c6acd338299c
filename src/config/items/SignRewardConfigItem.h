#pragma once
// Row of the table "sign_reward".

#include "config/items/ConfigItem.h"

#define SIGN_REWARD_CONFIG_ITEM_KEYS(KEY) \
    KEY(WEEK, "week", Int, Week)          \
    KEY(NUM4, "num4", Int, Num4)          \
    KEY(NUM6, "num6", Int, Num6)          \
    KEY(NUM7, "num7", Int, Num7)          \
    KEY(NUM1, "num1", Int, Num1)          \
    KEY(NUM2, "num2", Int, Num2)          \
    KEY(NUM3, "num3", Int, Num3)          \
    KEY(DAY6, "day6", Int, Day6)          \
    KEY(DAY7, "day7", Int, Day7)          \
    KEY(DAY4, "day4", Int, Day4)          \
    KEY(DAY5, "day5", Int, Day5)          \
    KEY(DAY2, "day2", Int, Day2)          \
    KEY(DAY3, "day3", Int, Day3)          \
    KEY(DAY1, "day1", Int, Day1)          \
    KEY(NUM5, "num5", Int, Num5)          \
    KEY(CONFIG_ID, "month", Int, ConfigId)

QV_CONFIG_ITEM(SignRewardConfigItem, SIGN_REWARD_CONFIG_ITEM_KEYS);

// The text ids: distinct, in id order, and a few that the placeholders and screens rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "config/TextDefine.h"

// Checks the whole id list for size and order, then pins single ids to their numbers.
TEST(TextDefine, IdsAreDistinctAndInIdOrder) {
    EXPECT_EQ(std::size(TextDefine::ALL), 212u);
    // Looks for a neighbouring pair that doesn't rise, such as 1211, 1211 or 1213, 1211; reaching
    // the end proves order and distinctness together.
    EXPECT_TRUE(std::adjacent_find(std::begin(TextDefine::ALL), std::end(TextDefine::ALL),
                                   [](int a, int b) { return a >= b; }) == std::end(TextDefine::ALL));
    EXPECT_EQ(TextDefine::ALL[0], TextDefine::PRESS_TO_START);
    EXPECT_EQ(TextDefine::PRESS_TO_START, 1000);
    EXPECT_EQ(TextDefine::Material, 1213);
    EXPECT_EQ(TextDefine::NEED_EXP_TO_VIP, 2103);
    EXPECT_EQ(TextDefine::Active, 3021);
    EXPECT_EQ(TextDefine::EVOVLE_WEAPON_TO_EQUIP_ACCESSORY, 3025);
    EXPECT_EQ(TextDefine::Var_times_left_today, 4105);
    EXPECT_EQ(TextDefine::UNLOCK_AT_ZONE, 5003);
    EXPECT_EQ(TextDefine::COMPETE_ZONE_TO_UNLOCK, 8003);
    EXPECT_EQ(TextDefine::RANK, 8006);
    // Differs from RANK above only in case, yet is a separate id.
    EXPECT_EQ(TextDefine::Rank, 1211);
    // Index -1 from the end is the last element.
    EXPECT_EQ(std::end(TextDefine::ALL)[-1], TextDefine::MINE_START);
    EXPECT_EQ(TextDefine::MINE_START, 10032);
}

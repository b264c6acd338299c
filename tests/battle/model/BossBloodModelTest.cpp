/*
 * Drives one boss health bar through changes that each start from the value the last one left.
 */
#include "battle/model/BossBloodModel.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(BossBloodModelTest, StaysBetweenZeroAndFull) {
    BossBloodModel blood;
    EXPECT_EQ(blood.getHp(), 100);
    blood.setFullHp(3000);
    // 900 on top of 2500 would make 3400, so it stops at 3000.
    const struct {
        int delta;
        int hp;
    } steps[] = {{-1000, 2000}, {500, 2500}, {900, 3000}, {-5000, 0}, {INT_MIN, 0}, {INT_MAX, 3000}};
    for (const auto& s : steps) {
        blood.updateHp(s.delta);
        EXPECT_EQ(blood.getHp(), s.hp) << "delta " << s.delta;
    }
    EXPECT_EQ(blood.getFullHp(), 3000);
}

}  // namespace

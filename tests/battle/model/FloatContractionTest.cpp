// The model's library never fuses a multiply and an add: a build that did would round once where
// every other build rounds twice, and its battles would part from theirs.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/model/JumpArc.h"

namespace {

TEST(FloatContraction, TheModelRoundsEachProductAndSumOnItsOwn) {
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24 rounds to 1 + 2^-11 (a tie, to even), so adding
    // -(1 + 2^-11) gives 0; rounded once, the whole keeps its 2^-24.
    volatile float a = 1.0f + 0x1p-12f;
    volatile float c = -(1.0f + 0x1p-11f);
    ASSERT_EQ(std::fmaf(a, a, c), 0x1p-24f) << "a fused multiply-add tells the two apart";
    // A leap's x is startX + dx * p, compiled in the model's library.
    JumpArc arc;
    arc.startX = c;
    arc.dx = a;
    EXPECT_EQ(arc.xAt(a), 0.0f) << "the model's library was built fusing";
}

}  // namespace

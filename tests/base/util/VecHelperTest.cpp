/*
 * Checks in-place normalisation and the conversions between degrees, radians and direction
 * vectors.
 */
#include "base/util/VecHelper.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

TEST(VecHelperTest, Normalize) {
    struct Case {
        float x, y, expectedX, expectedY;
    };
    // The vector (3, 4) has length 5, hence 0.6 and 0.8. The zero vector must come back unchanged
    // instead of being divided by zero, and the square of 1e-38 underflows to 0 in float.
    const std::vector<Case> cases = {
        {3, 4, 0.6f, 0.8f}, {0, 0, 0, 0},           {1, 0, 1, 0},
        {0, -5, 0, -1},     {1e-38f, 0, 1e-38f, 0},  // too short to scale: unchanged
    };
    for (const Case& c : cases) {
        float x = c.x;
        float y = c.y;
        VecHelper::normalize(x, y);
        EXPECT_FLOAT_EQ(x, c.expectedX);
        EXPECT_FLOAT_EQ(y, c.expectedY);
    }
}

TEST(VecHelperTest, AnglesAndDirections) {
    const float pi = std::numbers::pi_v<float>;
    EXPECT_FLOAT_EQ(VecHelper::radianToAngle(pi), 180.0f);
    EXPECT_FLOAT_EQ(VecHelper::angleToRadian(180.0f), pi);
    EXPECT_FLOAT_EQ(VecHelper::angleToRadian(90.0f), pi / 2);
    // The arguments are x then y, the reverse of std::atan2, and the result is signed: (1, -1)
    // gives -pi / 4.
    EXPECT_FLOAT_EQ(VecHelper::getRadian(0, 1), pi / 2);
    EXPECT_FLOAT_EQ(VecHelper::getRadian(-1, 0), pi);
    EXPECT_FLOAT_EQ(VecHelper::getRadian(1, -1), -pi / 4);
    EXPECT_EQ(VecHelper::getRadian(0, 0), 0.0f);
}

}  // namespace

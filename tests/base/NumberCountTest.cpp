/*
 * Drives NumberLabel::nextCount from a start value to a target and compares the values it passes
 * through. One test checks complete sequences, the other only the length and ends of very long
 * ones.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/NumberLabel.h"

namespace {

std::vector<int> countFrom(int shown, int target) {
    std::vector<int> steps;
    // The cap ends the loop if a step never meets the target, so the test fails on a wrong list
    // instead of hanging. The start value is not recorded, so equal arguments give an empty list.
    while (shown != target && steps.size() < 1000) {
        shown = NumberLabel::nextCount(shown, target);
        steps.push_back(shown);
    }
    return steps;
}

TEST(NumberCountTest, CountsFastAcrossGapsAndByOnesAtTheEnd) {
    struct Case {
        int from, to;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {0, 100, {21, 35, 46, 56, 64, 71, 76, 81, 85, 88, 91, 93, 95, 96, 97, 98, 99, 100}},
        {100, 0, {79, 65, 54, 44, 36, 29, 24, 19, 15, 12, 9, 7, 5, 4, 3, 2, 1, 0}},
        {-1, 5, {0, 1, 2, 3, 4, 5}},
        {0, 12, {3, 5, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_EQ(countFrom(c.from, c.to), c.steps);
    }
}

TEST(NumberCountTest, LargeGapsTakeFewFramesAndEndExactly) {
    std::vector<int> steps = countFrom(0, 1000000);
    EXPECT_EQ(steps.size(), 45u);
    EXPECT_EQ(steps.front(), 500001);
    EXPECT_EQ(steps.back(), 1000000);
    // The widest gap the ints allow still lands on the target.
    EXPECT_EQ(countFrom(INT_MIN, INT_MAX).back(), INT_MAX);
    EXPECT_EQ(countFrom(INT_MAX, INT_MIN).back(), INT_MIN);
}

}  // namespace

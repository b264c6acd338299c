#include "base/util/GameClock.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <utility>

namespace {

TEST(GameClockTest, SystemClocks) {
    SetClockSource(nullptr);
    timeval before{};
    gettimeofday(&before, nullptr);
    const uint64_t device = GetCurrentTime();
    timeval after{};
    gettimeofday(&after, nullptr);
    EXPECT_GE(device, static_cast<uint64_t>(before.tv_sec) * 1000u + static_cast<uint64_t>(before.tv_usec) / 1000u);
    EXPECT_LE(device, static_cast<uint64_t>(after.tv_sec) * 1000u + static_cast<uint64_t>(after.tv_usec) / 1000u);

    const uint64_t first = GetMonotonicTime();
    EXPECT_GE(GetMonotonicTime(), first);
}

TEST(GameClockTest, ManualClockIsSetAndAdvancedByTests) {
    {
        ScopedManualClock clock(1'700'000'000'000, 500);
        EXPECT_EQ(GetCurrentTime(), 1'700'000'000'000u);
        EXPECT_EQ(GetMonotonicTime(), 500u);

        clock.advance(250);
        EXPECT_EQ(GetCurrentTime(), 1'700'000'000'250u);
        EXPECT_EQ(GetMonotonicTime(), 750u);

        // The device clock can be turned back; the monotonic one is unaffected.
        clock.setDeviceTime(1'600'000'000'000);
        EXPECT_EQ(GetCurrentTime(), 1'600'000'000'000u);
        EXPECT_EQ(GetMonotonicTime(), 750u);

        // Seconds are whole ones, the milliseconds cut off.
        for (const auto& [millis, seconds] : {std::pair<uint64_t, int64_t>{1'600'000'000'000, 1'600'000'000},
                                              {1'600'000'000'999, 1'600'000'000},
                                              {1'600'000'001'000, 1'600'000'001}}) {
            clock.setDeviceTime(millis);
            EXPECT_EQ(GetCurrentSeconds(), seconds) << millis;
        }
    }
    // Leaving the scope restores the system clock.
    EXPECT_GT(GetCurrentTime(), 1'700'000'000'250u);
}

}  // namespace

// The server clock before any online service registers: the device clock, uncorrected; and the
// local calendar helpers under a time zone east of UTC.

#include <gtest/gtest.h>

#include "base/util/LocalTime.h"
#include "base/util/ServerClock.h"
#include "tests/support/TestClocks.h"

namespace {

TEST(ServerClockTest, OfflineItIsTheDeviceClockUncorrected) {
    test_support::DeviceClock device(1234);
    ServerClock::setSource(nullptr);
    EXPECT_EQ(ServerClock::getServerTime(), 1234);
    EXPECT_FALSE(ServerClock::isServerTimeCorrected());
    EXPECT_EQ(ServerClock::getDayNum(0), 0);
    {
        test_support::TestServerClock server(5000);
        EXPECT_EQ(ServerClock::getServerTime(), 5000);
        EXPECT_TRUE(ServerClock::isServerTimeCorrected());
    }
    EXPECT_EQ(ServerClock::getServerTime(), 1234);
}

TEST(LocalTimeTest, FieldsAndNewDaysFollowTheLocalZone) {
    test_support::ScopedTimeZone zone("UTC-8");
    // 2026-01-01 16:30 UTC is 00:30 of 2 January at UTC+8.
    const int64_t t = 1767285000;
    EXPECT_EQ(LocalTime::utcOffset(t), 8 * 3600);
    EXPECT_EQ(LocalTime::hour(t), 0);
    EXPECT_EQ(LocalTime::dayOfYear(t), 1);
    EXPECT_TRUE(LocalTime::isNewDay(t - 3600, t));
    EXPECT_FALSE(LocalTime::isNewDay(t - 1800, t));
    EXPECT_FALSE(LocalTime::isNewDay(t, t - 3600));
}

}  // namespace

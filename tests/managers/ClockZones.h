#pragma once
// Time zones the clock rules are tested under, and local wall-clock times in the zone in force.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>

#include "tests/support/TestClocks.h"

namespace clock_zones {

// Eight hours east of UTC without daylight saving, and central Europe with its changes (last
// Sunday of March 02:00 -> 03:00, last Sunday of October 03:00 -> 02:00).
inline constexpr const char* EAST_8 = "UTC-8";
inline constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

// Seconds since the epoch of a local wall-clock time in the current zone.
inline int64_t local(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&fields));
}

// A test run once per zone, with the zone in force for its whole body.
class ZonedTest : public ::testing::TestWithParam<const char*> {
protected:
    test_support::ScopedTimeZone zone_{GetParam()};
};

}  // namespace clock_zones

#define QV_ZONED_SUITE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Zones, Suite, ::testing::Values(clock_zones::EAST_8, clock_zones::CENTRAL_EUROPE))

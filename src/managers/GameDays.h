#pragma once
// Calendar days of the managers' daily rules. A day is a local calendar date: each instant is
// turned into its own local date with the UTC offset in effect at that instant, so a change of
// daylight-saving time or of time zone between two instants never starts a day early or late.

#include <cstdint>

namespace GameDays {

// The device clock in whole seconds.
int64_t deviceNow();
// Days since 1970-01-01 of the local date of t.
int64_t localDate(int64_t t);
// The local date of t is later than that of u.
bool isNewDay(int64_t u, int64_t t);
// Local dates from t to the server time; 0 when t is not before the server time or the server
// clock is not corrected.
int serverDayNum(int64_t t);
// Whole seconds from now until since + period, from 0 to the int range; stored times of any
// value never overflow.
int secondsLeft(int64_t since, int64_t period, int64_t now);
// The local midnight that began the day of s: s - ((s + o) mod 86400), o the offset at s.
int64_t localMidnight(int64_t s);

}  // namespace GameDays

#pragma once
// The device's local calendar: the UTC offset in effect at a time and the local fields of a time,
// as the C library's local-time conversion gives them (TZ and the zone data decide).

#include <cstdint>

namespace LocalTime {

// Seconds east of UTC at time t (seconds since the epoch).
int utcOffset(int64_t t);
// Day of the year, 0 to 365.
int dayOfYear(int64_t t);
// Hour of the day, 0 to 23.
int hour(int64_t t);
// A new local day has begun between u and t: (u + o) / 86400 < (t + o) / 86400, o the offset at u.
bool isNewDay(int64_t u, int64_t t);

}  // namespace LocalTime

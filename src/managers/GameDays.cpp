/*
 * Turns instants into local day numbers and compares those, so daily rules follow calendar dates
 * and not 24-hour spans.
 */
#include "managers/GameDays.h"

#include <limits>

#include "base/util/GameClock.h"
#include "base/util/LocalTime.h"
#include "base/util/ServerClock.h"
#include "config/ConfigMath.h"

namespace {

constexpr int64_t DAY = 86400;

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    // C++ division rounds towards zero, so negative values with a remainder need one less: -1 s
    // belongs to day -1, not day 0.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int64_t GameDays::deviceNow() { return GetCurrentSeconds(); }

int64_t GameDays::localDate(int64_t t) { return floorDiv(addSaturating(t, LocalTime::utcOffset(t)), DAY); }

bool GameDays::isNewDay(int64_t u, int64_t t) { return localDate(u) < localDate(t); }

int GameDays::serverDayNum(int64_t t) {
    const int64_t s = ServerClock::getServerTime();
    if (t >= s || !ServerClock::isServerTimeCorrected()) return 0;
    const int64_t days = localDate(s) - localDate(t);
    if (days > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    // A change of UTC offset can put the later instant on an earlier local date; that counts as 0
    // days.
    return static_cast<int>(days < 0 ? 0 : days);
}

int GameDays::secondsLeft(int64_t since, int64_t period, int64_t now) {
    // With since 1000, period 360 and now 1100, 260 seconds are left.
    const int64_t left = addSaturating(subtractSaturating(since, now), period);
    return left <= 0 ? 0 : saturateToInt(left);
}

int64_t GameDays::localMidnight(int64_t s) {
    const int64_t local = s + LocalTime::utcOffset(s);
    return s - (local - floorDiv(local, DAY) * DAY);
}

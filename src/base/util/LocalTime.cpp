/*
 * Reads the local UTC offset, day of year and hour through one shared conversion, localFields.
 */
#include "base/util/LocalTime.h"

#include <ctime>

namespace {

std::tm localFields(int64_t t) {
    const std::time_t value = static_cast<std::time_t>(t);
    std::tm fields{};
    // A failed conversion yields all-zero fields, so the callers return 0.
    if (localtime_r(&value, &fields) == nullptr) fields = std::tm{};
    return fields;
}

}  // namespace

int LocalTime::utcOffset(int64_t t) { return static_cast<int>(localFields(t).tm_gmtoff); }
int LocalTime::dayOfYear(int64_t t) { return localFields(t).tm_yday; }
int LocalTime::hour(int64_t t) { return localFields(t).tm_hour; }

bool LocalTime::isNewDay(int64_t u, int64_t t) {
    const int64_t offset = utcOffset(u);
    // Using u's offset for both times keeps an offset change in between from shifting the day
    // boundary.
    return (u + offset) / 86400 < (t + offset) / 86400;
}

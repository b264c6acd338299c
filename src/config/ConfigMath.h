#pragma once
// Arithmetic that never overflows: huge or negative values from a configuration document or a save
// saturate at the int range instead of wrapping, and floats are truncated without undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// The value limited to the int range.
constexpr int saturateToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// a + b, limited to the int64 range.
constexpr std::int64_t addSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// a - b, limited to the int64 range: the time between a clock and a stored time of any value.
constexpr std::int64_t subtractSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// a * b, limited to the int64 range.
constexpr std::int64_t multiplySaturating(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// a + b limited to the int range: a stored counter moved by any amount.
constexpr int saturatingAdd(int a, std::int64_t b) { return saturateToInt(addSaturating(a, b)); }

// Truncation toward zero, limited to the int range; NaN gives 0.
inline int truncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Milliseconds between two events of a rate given in events per 1000 seconds (1000000 / rate,
// integer division), such as a spawn rate "zombie_sec". Nothing for a rate of 0 or below.
inline std::optional<int> intervalMsOfRatePerThousandSeconds(int rate) {
    if (rate <= 0) return std::nullopt;
    return 1000000 / rate;
}

// Seconds between two events of a rate in thousandths per second (1000 / rate), such as an attack
// rate "aspd" or a fire rate "spd". Nothing for a rate of 0 or below.
inline std::optional<float> intervalSecondsOfRatePerMille(int rate) {
    if (rate <= 0) return std::nullopt;
    return 1000.0f / static_cast<float>(rate);
}

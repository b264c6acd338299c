#pragma once
// The 48-bit linear congruential generator of java.util.Random: same constants, same seed
// scramble and the same derivation of every value, so a seed replays the same sequence on
// any device. Differs where java.util.Random throws: a bound of 0 or below yields 0.
// Not thread-safe: an instance belongs to one thread.

#include <cstddef>
#include <cstdint>

class Random {
public:
    // constexpr, so that generators with static storage are ready before any code runs.
    constexpr explicit Random(int64_t seed) : _seed((seed ^ MULTIPLIER) & MASK) {}

    constexpr void setSeed(int64_t seed) { _seed = (seed ^ MULTIPLIER) & MASK; }

    // The top `bits` (1 to 32) of the next state, as a signed int.
    int32_t next(int bits);

    int32_t nextInt();
    // In [0, bound) for bound >= 1. A bound of 0 or below yields 0 after one step.
    int32_t nextInt(int32_t bound);
    int64_t nextLong();
    bool nextBoolean();
    float nextFloat();
    double nextDouble();
    void nextBytes(int8_t* buffer, size_t length);

    static constexpr int64_t MULTIPLIER = 0x5DEECE66DLL;
    static constexpr int64_t ADDEND = 0xBLL;
    static constexpr int64_t MASK = (1LL << 48) - 1;

private:
    int64_t _seed = 0;  // always in [0, 2^48)
};

#include "base/util/Random.h"

int32_t Random::next(int bits) {
    // Unsigned arithmetic: the product wraps modulo 2^64 before the mask, as Java's long does.
    const uint64_t state =
        (static_cast<uint64_t>(_seed) * static_cast<uint64_t>(MULTIPLIER) + static_cast<uint64_t>(ADDEND)) &
        static_cast<uint64_t>(MASK);
    _seed = static_cast<int64_t>(state);
    return static_cast<int32_t>(static_cast<uint32_t>(state >> (48 - bits)));
}

int32_t Random::nextInt() { return next(32); }

int32_t Random::nextInt(int32_t bound) {
    if (bound < 0) {
        // java.util.Random rejects this bound; the rejection loop below can run forever for
        // some negative bounds, so take one step like a bound of 0 does.
        next(31);
        return 0;
    }
    if ((bound & -bound) == bound) {  // a power of two, or 0
        const int64_t r = next(31);
        return static_cast<int32_t>((static_cast<int64_t>(bound) * r) >> 31);
    }
    for (;;) {
        const int32_t bits = next(31);
        const int32_t val = bits % bound;
        // Rejects the incomplete last run below 2^31; the sum wraps in 32 bits as in Java.
        const uint32_t sum =
            static_cast<uint32_t>(bits) - static_cast<uint32_t>(val) + static_cast<uint32_t>(bound - 1);
        if (static_cast<int32_t>(sum) >= 0) {
            return val;
        }
    }
}

int64_t Random::nextLong() {
    const int64_t high = next(32);
    const int64_t low = next(32);
    return static_cast<int64_t>(static_cast<uint64_t>(high) * (uint64_t{1} << 32) + static_cast<uint64_t>(low));
}

bool Random::nextBoolean() { return next(1) != 0; }

float Random::nextFloat() { return static_cast<float>(next(24)) / static_cast<float>(1 << 24); }

double Random::nextDouble() {
    const int64_t high = next(26);
    const int64_t low = next(27);
    return static_cast<double>((high << 27) + low) * 0x1.0p-53;
}

void Random::nextBytes(int8_t* buffer, size_t length) {
    size_t i = 0;
    while (i < length) {
        int32_t rnd = nextInt();
        for (int n = 0; n < 4 && i < length; ++n) {
            buffer[i++] = static_cast<int8_t>(rnd & 0xff);
            rnd >>= 8;
        }
    }
}

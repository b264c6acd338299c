/*
 * Serves the wall and the monotonic clock from an installed source, or from the system when none
 * is set. Each read loads the shared source pointer anew, so a replacement takes effect at the
 * next call.
 */
#include "base/util/GameClock.h"

#include <sys/time.h>

#include <chrono>

namespace {

// The release store and acquire loads make a source's construction visible to a thread that sees
// its pointer.
std::atomic<ClockSource*> g_source{nullptr};

uint64_t systemDeviceMillis() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // Widening before the multiplication avoids overflow where time_t has 32 bits. 5 s and 250999
    // microseconds give 5250.
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_usec) / 1000u;
}

uint64_t systemMonotonicMillis() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

uint64_t GetCurrentTime() {
    // Loaded once into a local, so a reset between the test and the call cannot turn the pointer
    // null.
    ClockSource* source = g_source.load(std::memory_order_acquire);
    return source ? source->deviceMillis() : systemDeviceMillis();
}

int64_t GetCurrentSeconds() { return static_cast<int64_t>(GetCurrentTime() / 1000); }

uint64_t GetMonotonicTime() {
    ClockSource* source = g_source.load(std::memory_order_acquire);
    return source ? source->monotonicMillis() : systemMonotonicMillis();
}

void SetClockSource(ClockSource* source) { g_source.store(source, std::memory_order_release); }

#pragma once
// The game's two clocks. GetCurrentTime is the device's wall clock (it follows changes of the
// device's time); GetMonotonicTime never goes back and is the one to measure durations with.
// Both read from a replaceable source, so tests can set a fixed time or advance it.

#include <atomic>
#include <cstdint>

// Device wall clock: milliseconds since the Unix epoch (whole seconds * 1000 + microseconds / 1000).
uint64_t GetCurrentTime();
// The same clock in whole seconds since the epoch.
int64_t GetCurrentSeconds();

// Monotonic clock: milliseconds since an arbitrary fixed point; never decreases.
uint64_t GetMonotonicTime();

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual uint64_t deviceMillis() = 0;
    virtual uint64_t monotonicMillis() = 0;
};

// Installs the source both clocks read (not owned; it must outlive its use). nullptr restores
// the system clocks. Safe to call while other threads read the clocks.
void SetClockSource(ClockSource* source);

// A clock that only moves when told to. Its readings may be taken on any thread.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(uint64_t deviceMillis = 0, uint64_t monotonicMillis = 0)
        : _device(deviceMillis), _monotonic(monotonicMillis) {}

    uint64_t deviceMillis() override { return _device.load(); }
    uint64_t monotonicMillis() override { return _monotonic.load(); }

    // Sets the device clock alone (it may jump back, as a device's clock can).
    void setDeviceTime(uint64_t millis) { _device.store(millis); }
    // Both clocks move forward by the same amount.
    void advance(uint64_t millis) {
        _device.fetch_add(millis);
        _monotonic.fetch_add(millis);
    }

private:
    std::atomic<uint64_t> _device;
    std::atomic<uint64_t> _monotonic;
};

// Installs a ManualClock for the lifetime of the object and restores the system clocks after.
class ScopedManualClock : public ManualClock {
public:
    explicit ScopedManualClock(uint64_t deviceMillis = 0, uint64_t monotonicMillis = 0)
        : ManualClock(deviceMillis, monotonicMillis) {
        SetClockSource(this);
    }
    ~ScopedManualClock() override { SetClockSource(nullptr); }
    ScopedManualClock(const ScopedManualClock&) = delete;
    ScopedManualClock& operator=(const ScopedManualClock&) = delete;
};

#pragma once
// Test clocks: the device clock (GameClock's manual clock), the local time zone, and a server
// clock that the test sets by hand.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "base/util/GameClock.h"
#include "base/util/LocalTime.h"
#include "base/util/ServerClock.h"

namespace test_support {

// The device clock at a whole second, for the lifetime of the object.
class DeviceClock : public ScopedManualClock {
public:
    explicit DeviceClock(int64_t seconds) : ScopedManualClock(static_cast<uint64_t>(seconds) * 1000) {}
    void setSeconds(int64_t seconds) { setDeviceTime(static_cast<uint64_t>(seconds) * 1000); }
    void advanceSeconds(int64_t seconds) { advance(static_cast<uint64_t>(seconds) * 1000); }
};

// The process's local time zone, as a POSIX TZ text ("UTC-8" is eight hours east of UTC).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", tz.c_str(), 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// A server clock the test sets; registered as the game's server clock while it lives.
class TestServerClock : public ServerClockSource {
public:
    explicit TestServerClock(int64_t now, bool corrected = true) : now_(now), corrected_(corrected) {
        ServerClock::setSource(this);
    }
    ~TestServerClock() override { ServerClock::setSource(nullptr); }

    void set(int64_t now) { now_ = now; }
    void setCorrected(bool corrected) { corrected_ = corrected; }

    int64_t getServerTime() override { return now_; }
    int getDayNum(int64_t t) override {
        if (t >= now_ || !corrected_) return 0;
        const int64_t offset = LocalTime::utcOffset(t);
        return static_cast<int>((now_ + offset) / 86400 - (t + offset) / 86400);
    }
    bool isServerTimeCorrected() override { return corrected_; }

private:
    int64_t now_;
    bool corrected_;
};

}  // namespace test_support

#pragma once
// The game's server clock, read by the daily, weekly and season rules. The online service that
// synchronises with the game server registers itself as the source; until then (and whenever the
// game runs offline) the clock is the device clock, uncorrected.

#include <cstdint>

class ServerClockSource {
public:
    virtual ~ServerClockSource() = default;
    // Seconds since the Unix epoch.
    virtual int64_t getServerTime() = 0;
    // Whole local calendar days from t to the server time; 0 when t is not before it or the
    // clock is not corrected.
    virtual int getDayNum(int64_t t) = 0;
    // A synchronisation has succeeded and was not marked invalid since.
    virtual bool isServerTimeCorrected() = 0;
};

namespace ServerClock {

// Installs the source (not owned; null restores the device clock).
void setSource(ServerClockSource* source);

int64_t getServerTime();
int getDayNum(int64_t t);
bool isServerTimeCorrected();

}  // namespace ServerClock

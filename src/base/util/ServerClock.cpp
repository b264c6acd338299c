/*
 * Forwards each clock query to the installed source, or to a device-clock fallback when there is
 * none.
 */
#include "base/util/ServerClock.h"

#include "base/util/GameClock.h"

namespace {

// Before any synchronisation: the device clock, never corrected.
class DeviceServerClock : public ServerClockSource {
public:
    int64_t getServerTime() override { return GetCurrentSeconds(); }
    int getDayNum(int64_t) override { return 0; }
    bool isServerTimeCorrected() override { return false; }
};

// Not owned: a source must stay alive until it is replaced or reset to null.
ServerClockSource* g_source = nullptr;

ServerClockSource& source() {
    // Built on first use, so queries work before any source is set.
    static DeviceServerClock device;
    return g_source != nullptr ? *g_source : device;
}

}  // namespace

void ServerClock::setSource(ServerClockSource* source) { g_source = source; }
int64_t ServerClock::getServerTime() { return source().getServerTime(); }
int ServerClock::getDayNum(int64_t t) { return source().getDayNum(t); }
bool ServerClock::isServerTimeCorrected() { return source().isServerTimeCorrected(); }

/*
 * Switches the online services to one server origin and reports the outcome on standard output.
 * Both entry points go through pointAtServer() first and stop there when the origin is empty.
 */
#include "OnlineStart.h"

#include <cinttypes>
#include <cstdio>

#include "base/util/GameClock.h"
#include "net/CommonServerService.h"
#include "net/RequestUtil.h"
#include "net/ServerSettings.h"
#include "net/Updater.h"

namespace {

// Every server address at the origin; false, with the offline note logged, when there is none.
bool pointAtServer(const std::string& serverOrigin) {
    if (serverOrigin.empty()) {
        std::printf("qv_host: no game server given (--server); the game runs offline\n");
        return false;
    }
    // The settings are copied, changed and stored back, because changing the copy alone would not
    // reach the readers of ServerSettings::get().
    ServerSettings settings = ServerSettings::get();
    settings.useOneHost(serverOrigin);
    ServerSettings::set(settings);
    return true;
}

}  // namespace

void host::startOnline(const std::string& serverOrigin) {
    if (!pointAtServer(serverOrigin)) return;
    // The key is read from the settings, so this comes after pointAtServer() has stored them.
    RequestUtil::getInstance()->init(ServerSettings::get().signingKey);
    Updater::getInstance()->start();
    std::printf("qv_host: game server %s; asking for the server time\n", serverOrigin.c_str());
    CommonServerService::getInstance()->init(
        [] {
            CommonServerService* clock = CommonServerService::getInstance();
            if (!clock->isServerTimeCorrected()) {
                std::printf("qv_host: the game server gave no time; the game runs offline on the device clock\n");
                return;
            }
            const int64_t device = GetCurrentSeconds();
            // The difference is device minus server: a device at 1005 against a server at 1000
            // prints +5, a slow device a negative number.
            std::printf("qv_host: server time %" PRId64 ", the device clock %+" PRId64 " s from it\n",
                        clock->getServerTime(), device - clock->getServerTime());
        },
        false);
}

void host::useServer(const std::string& serverOrigin) {
    if (!pointAtServer(serverOrigin)) return;
    std::printf("qv_host: game server %s\n", serverOrigin.c_str());
}

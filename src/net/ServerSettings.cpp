#include "net/ServerSettings.h"

namespace {

ServerSettings& current() {
    static ServerSettings settings;
    return settings;
}

}  // namespace

ServerAddresses ServerAddresses::onHosts(const std::string& gameServer, const std::string& fileServer,
                                         const std::string& statisticsServer) {
    ServerAddresses a;
    a.commonServer = gameServer + "/commonserver/service/";
    a.cfgDownload = fileServer + "/zombie/cfg/";
    a.statistics = statisticsServer + "/stat2.php";
    a.championshipMatch = gameServer + "/commonserver/service/matchbattle.php";
    a.championshipUpload = gameServer + "/commonserver/service/uploadbattle.php";
    a.championshipDownload = fileServer + "/j1/battle/";
    return a;
}

void ServerSettings::useOneHost(const std::string& origin) {
    live = ServerAddresses::onHosts(origin, origin, origin);
    test = live;
}

const ServerSettings& ServerSettings::get() { return current(); }

void ServerSettings::set(const ServerSettings& settings) { current() = settings; }

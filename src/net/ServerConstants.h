#pragma once
// The server addresses the services post to, read from the settings in force: the live ones, or
// the test servers' when TestConst::DEBUG_SERVER is set. Each getter returns a fresh text.

#include <string>

class ServerConstants {
public:
    // The game server's service folder; the caller appends the endpoint ("p.php").
    static std::string getCommonServer();
    // The configuration files on the static file host; the caller appends the file name.
    static std::string getConfigDownload();
    // A statistics endpoint that nothing posts to.
    static std::string getStatistics();
    static std::string getChampionshipMatch();
    static std::string getChampionshipUpload();
    // Stored recordings on the static file host; the caller appends the battle id.
    static std::string getChampionshipDownload();
};

#pragma once
// The online settings of the build: the server addresses and the request-signing key, with their
// built-in defaults. The host replaces them at start, before the first request; tests point every
// address at the loopback server. The defaults name hosts under ".invalid", which never resolve:
// nothing reaches a real server unless the host says where it is.

#include <string>

// The six addresses of one set of servers: a game server (service folder, championship match and
// upload), a static file host (configuration files, recordings) and a statistics host.
struct ServerAddresses {
    std::string commonServer;          // ends in "/commonserver/service/"
    std::string cfgDownload;           // ends in "/zombie/cfg/"
    std::string statistics;            // ends in "/stat2.php"
    std::string championshipMatch;     // ends in "/commonserver/service/matchbattle.php"
    std::string championshipUpload;    // ends in "/commonserver/service/uploadbattle.php"
    std::string championshipDownload;  // ends in "/j1/battle/"

    // The addresses on those hosts ("scheme://host[:port]", no trailing slash), with their paths.
    static ServerAddresses onHosts(const std::string& gameServer, const std::string& fileServer,
                                   const std::string& statisticsServer);
};

struct ServerSettings {
    static constexpr const char* DEFAULT_GAME_SERVER = "http://game.quorvanti.invalid";
    static constexpr const char* DEFAULT_FILE_SERVER = "http://files.quorvanti.invalid";
    static constexpr const char* DEFAULT_STATISTICS_SERVER = "http://stats.quorvanti.invalid";
    static constexpr const char* DEFAULT_TEST_GAME_SERVER = "http://test-game.quorvanti.invalid";
    static constexpr const char* DEFAULT_TEST_FILE_SERVER = "http://test-files.quorvanti.invalid";
    static constexpr const char* DEFAULT_TEST_STATISTICS_SERVER = "http://test-stats.quorvanti.invalid";
    // 29 printable characters; only ever enters the verify digests. Never log it.
    static constexpr const char* DEFAULT_SIGNING_KEY = "qvLoopbackSigningKey-2b7e9c41";

    ServerAddresses live =
        ServerAddresses::onHosts(DEFAULT_GAME_SERVER, DEFAULT_FILE_SERVER, DEFAULT_STATISTICS_SERVER);
    // Used instead of the live ones when TestConst::DEBUG_SERVER is set.
    ServerAddresses test =
        ServerAddresses::onHosts(DEFAULT_TEST_GAME_SERVER, DEFAULT_TEST_FILE_SERVER, DEFAULT_TEST_STATISTICS_SERVER);
    std::string signingKey = DEFAULT_SIGNING_KEY;

    // Every address, live and test, on the one host that serves them all.
    void useOneHost(const std::string& origin);

    // The settings in force (defaults until set).
    static const ServerSettings& get();
    // Called by the host at start (GL thread, before any request) and by tests.
    static void set(const ServerSettings& settings);
};

/*
 * Starts the loopback server before the first test, points the process-wide settings at it and
 * lets tests step the reply queue by hand. SetUp has a fixed order: the settings need the origin
 * that the running server reports, and the request layer gets its key last. The server accessor
 * dereferences what SetUp made, so it may be used only between SetUp and TearDown.
 */
#include "tests/net/loopback/LoopbackEnvironment.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <thread>

#include "engine/io/FileUtils.h"
#include "net/CurlGlobal.h"
#include "net/RequestUtil.h"
#include "net/ServerSettings.h"
#include "tests/support/TempDir.h"

namespace {

std::unique_ptr<test_support::LoopbackServer> g_server;

class LoopbackEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        CurlGlobal::ensureInitialised();
        ASSERT_FALSE(writable_.path().empty());
        engine::FileUtils::getInstance().setWritablePath(writable_.path());
        ServerSettings settings;
        // Client and server get the same key, so the server can check the signatures the client
        // makes.
        g_server = std::make_unique<test_support::LoopbackServer>(settings.signingKey);
        ASSERT_FALSE(g_server->origin().empty()) << "the loopback server did not start";
        settings.useOneHost(g_server->origin());
        ServerSettings::set(settings);
        RequestUtil::getInstance()->init(settings.signingKey);
    }
    void TearDown() override { g_server.reset(); }

private:
    test_support::TempDir writable_;
};

// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new LoopbackEnvironment);

}  // namespace

test_support::LoopbackServer& loopback::server() { return *g_server; }

bool loopback::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Drained before the first check, so a reply that is already queued counts even with a
        // limit of 0.
        RequestUtil::getInstance()->handleResponsesInGLThread();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string loopback::closedOrigin() {
    // A port the kernel just handed out and that nobody listens on any more.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so sin_port is 0 and the kernel picks a free port, which getsockname then reads
    // back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port);
}

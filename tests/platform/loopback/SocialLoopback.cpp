/*
 * Starts one loopback server for the whole test process and points the game's server settings at
 * it, then gives the fixtures their per-test set-up and their waiting. The environment owns the
 * server from before the first test until after the last, and SocialTest::SetUp() resets it
 * between tests. Transport results come from worker threads but are delivered by frames, so
 * waiting means stepping frames, not blocking.
 */
#include "tests/platform/loopback/SocialLoopback.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/io/FileUtils.h"
#include "net/CurlGlobal.h"
#include "net/ServerConstants.h"
#include "net/ServerSettings.h"
#include "platform/RequestHandler.h"

namespace {

// Null until the environment's SetUp() has run and again after its TearDown(); server()
// dereferences it without a test.
std::unique_ptr<test_support::LoopbackServer> g_server;

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        CurlGlobal::ensureInitialised();
        ServerSettings settings;
        g_server = std::make_unique<test_support::LoopbackServer>(settings.signingKey);
        ASSERT_FALSE(g_server->origin().empty()) << "the loopback server did not start";
        // The address is known only once the server runs, so the settings are changed after the
        // start and then published. The server was given the signing key from the same settings,
        // which keeps both sides' signatures equal.
        settings.useOneHost(g_server->origin());
        ServerSettings::set(settings);
    }
    void TearDown() override { g_server.reset(); }
};

// The initialiser runs before main(), in time for the test run, and GoogleTest takes ownership of
// the object.
[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

test_support::LoopbackServer& social_loopback::server() { return *g_server; }

const std::string& social_loopback::signingKey() { return ServerSettings::get().signingKey; }

std::vector<std::string> social_loopback::received(const std::string& path) {
    std::vector<std::string> found;
    const engine::JsonNode requests = server().requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const engine::JsonNode& request = requests.at(i);
        const engine::JsonNode* at = request.find("path");
        if (at == nullptr || at->text() != path) continue;
        std::string line;
        const engine::JsonNode* fields = request.find("fields");
        if (fields == nullptr) {
            if (const engine::JsonNode* body = request.find("body")) line = body->text();
        } else {
            // A field is a pair of key and value: [["game","g"],["data","x"]] becomes
            // game=g&data=x. The values are joined decoded, so an & inside one is not escaped.
            for (std::size_t f = 0; f < fields->size(); ++f) {
                if (!line.empty()) line += "&";
                line += std::string(fields->at(f).at(0).text()) + "=" + std::string(fields->at(f).at(1).text());
            }
        }
        if (request.find("error") != nullptr) line += " !error " + std::string(request.find("error")->text());
        found.push_back(line);
    }
    return found;
}

void social_loopback::SocialTest::SetUp() {
    ASSERT_NE(g_server, nullptr);
    server().reset();
    engine::FileUtils::getInstance().setWritablePath(dir_.path());
    RequestHandler* handler = RequestHandler::getInstance();
    handler->init(ServerConstants::getCommonServer(), signingKey(), dir_ / "pics/");
    handler->registerOnDataLoadedListener(nullptr);
    runScene();
}

void social_loopback::SocialTest::TearDown() {
    // Workers must be done before the engine and the writable path go away, since they may still
    // write files and report through frames.
    waitForWorkers();
    EngineTest::TearDown();
    engine::FileUtils::getInstance().reset();
}

bool social_loopback::SocialTest::framesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        frames(1);
        // The condition is tested after a frame and before the deadline, so at least one frame
        // runs and a success in the last round still counts.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void social_loopback::SocialTest::waitForWorkers() {
    // A time-out is recorded without ending the caller, so TearDown() still completes its
    // remaining steps.
    EXPECT_TRUE(framesUntil([] { return RequestHandler::getInstance()->runningWorkers() == 0; }))
        << "transport workers still running";
}

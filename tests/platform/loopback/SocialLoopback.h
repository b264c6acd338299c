#pragma once
// The loopback server of this test executable, started once per process, with the game server's
// addresses and the social data transport pointed at it; a fixture that steps frames until a
// condition holds and waits for the transport's workers before a test ends.

#include <chrono>
#include <functional>
#include <string>

#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace social_loopback {

test_support::LoopbackServer& server();
const std::string& signingKey();

// The received requests to the path, oldest first, as "key=value&..." of their decoded fields
// (the raw body when the server could not read them), with " !error <reason>" appended when the
// server refused one.
std::vector<std::string> received(const std::string& path);

class SocialTest : public test_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Steps frames (and sleeps a little between them) until done() holds; false on time-out.
    bool framesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Steps frames until every worker of the transport has finished.
    void waitForWorkers();

    test_support::TempDir dir_;
};

}  // namespace social_loopback

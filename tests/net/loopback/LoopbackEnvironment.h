#pragma once
// The loopback game server of this test executable, started once per process by its global
// environment, with every server address pointed at it and the signing key installed. Helpers
// step the GL-thread side of the request layer until a condition holds.

#include <chrono>
#include <functional>
#include <string>

#include "tests/support/LoopbackServer.h"

namespace loopback {

test_support::LoopbackServer& server();

// Drains the reply queue (the per-frame work of the request layer) until done() holds or the
// time runs out; true when done() held.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));

// "http://127.0.0.1:<port>" of a port on which nothing listens.
std::string closedOrigin();

}  // namespace loopback

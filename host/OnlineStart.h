#pragma once
// The host's online start: what the game's loading chain will do once it exists, as far as the
// online services are built (the server settings, the request layer and the server-time sync).

#include <string>

namespace host {

// Points every server address at the origin, installs the signing key, starts the Updater in the
// running Director and asks the game server for its time; the outcome is logged when the reply
// has been handled. With no origin nothing is sent and the log says the game runs offline.
void startOnline(const std::string& serverOrigin);

// For the game, before it launches: points every server address at the origin, whose requests the
// game's loading chain then sends. With no origin the addresses stay as they are and the log says
// the game runs offline.
void useServer(const std::string& serverOrigin);

}  // namespace host

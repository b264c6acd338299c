#pragma once
// Reading a reply body of the game server: outside input, taken only when it is at most
// MAX_REPLY_BYTES long and parses (white space and comments allowed) to a JSON object or array.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/json/JsonNode.h"

namespace ServerReply {

// The longest reply body that is read.
inline constexpr std::size_t MAX_REPLY_BYTES = 33554432;

// The root of the body; nullopt when it is too long, no JSON, or neither object nor array.
std::optional<engine::JsonNode> parse(const std::string& body);
// The same, and nullopt as well when the transfer failed (a non-zero code).
std::optional<engine::JsonNode> parse(int code, const std::string& body);

}  // namespace ServerReply

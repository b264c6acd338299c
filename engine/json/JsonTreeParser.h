#pragma once
// The reader's fast path: parses JSON text straight into nodes. It settles only texts it is sure
// of; every error and the rare forms (a \u escape of a lone surrogate, a number near the end of
// the double range, a NUL byte, a limit reached) give nullopt and are left to the full reader,
// which gives the same tree or the error with its offset.

#include <optional>
#include <string_view>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonReader.h"

namespace engine {

std::optional<JsonNode> parseJsonTree(std::string_view text, JsonSyntax syntax, const JsonLimits& limits);

// The same for a Strict text with the default limits that must also be compact: white space
// outside strings gives nullopt. memberText gets the exact bytes of the value of the first
// top-level member named memberName, when the root is an object that has one.
std::optional<JsonNode> parseCompactJsonTree(std::string_view text, std::string_view memberName,
                                             std::optional<std::string_view>& memberText);

}  // namespace engine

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

}  // namespace engine

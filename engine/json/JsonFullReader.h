#pragma once
// The complete reader on RapidJSON's tokenizer: every error with its offset, and the trees of the
// rare forms that the fast path leaves. parseJson uses it for whatever parseJsonTree does not settle;
// tests compare the two.

#include <string_view>

#include "engine/json/JsonReader.h"

namespace engine {

// The text after the size check and the skipped byte order mark; offsetBase is added to an error's offset.
JsonParseResult parseJsonFull(std::string_view text, JsonSyntax syntax, const JsonLimits& limits,
                              std::size_t offsetBase = 0);

}  // namespace engine

#pragma once
// Parsing JSON text into nodes, the compact-form check and raw member lookup.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace engine {

// Strict: RFC 8259 JSON, strings must be valid UTF-8 (lone surrogate escapes rejected).
// Relaxed: also // and /* */ comments (configuration and language documents).
enum class JsonSyntax { Strict, Relaxed };

struct JsonLimits {
    std::size_t maxBytes = 32u << 20;  // a text of exactly maxBytes is parsed, one byte more is not
    unsigned maxDepth = 256;           // nested arrays and objects
};

struct JsonParseResult {
    JsonNode root;          // null when !ok
    bool ok = false;
    std::string error;      // empty when ok
    std::size_t errorOffset = 0;  // byte offset of the error in the text
};

JsonParseResult parseJson(std::string_view text, JsonSyntax syntax = JsonSyntax::Strict,
                          const JsonLimits& limits = {});

// True when the text is one valid (Strict) JSON value with no white space outside strings.
bool isCompactJson(std::string_view text);

// For a valid JSON object text: the exact bytes of the value of its first top-level member with
// that name (name compared after resolving escapes). nullopt when not an object, invalid or missing.
std::optional<std::string_view> findTopLevelMemberText(std::string_view text, std::string_view name);

}  // namespace engine

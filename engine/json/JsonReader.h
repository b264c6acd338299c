#pragma once
// Parsing JSON text into nodes, the compact-form check and raw member lookup.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace engine {

// Strict: RFC 8259 JSON, strings must be valid UTF-8 (lone surrogate escapes rejected).
// Relaxed: also // and /* */ comments and a leading UTF-8 byte order mark (configuration and
// language documents); string bytes are taken as they stand (the writer replaces invalid UTF-8
// with U+FFFD).
// Both: a number whose magnitude is beyond the double range (1e400) is an error; RFC 8259 lets a
// reader limit the range.
enum class JsonSyntax { Strict, Relaxed };

// Bounds on what one text may cost. A configuration-like text takes about 5 times its size in
// nodes; hostile forms (distinct numbers, one-element arrays nested deep) take up to about 80
// bytes per value, which maxValues bounds: at the defaults a parse stays under about 400 MB.
struct JsonLimits {
    std::size_t maxBytes = 32u << 20;  // a text of exactly maxBytes is parsed, one byte more is not
    unsigned maxDepth = 256;           // nested arrays and objects
    std::size_t maxValues = 4u << 20;  // values of every kind, containers included
};

struct JsonParseResult {
    JsonNode root;  // null when !ok
    bool ok = false;
    std::string error;            // empty when ok
    std::size_t errorOffset = 0;  // byte offset of the error in the text
};

JsonParseResult parseJson(std::string_view text, JsonSyntax syntax = JsonSyntax::Strict, const JsonLimits& limits = {});

// True when the text is one valid (Strict) JSON value with no white space outside strings.
bool isCompactJson(std::string_view text);

// For a valid JSON object text: the exact bytes of the value of its first top-level member with
// that name (name compared after resolving escapes). nullopt when not an object, invalid or missing.
std::optional<std::string_view> findTopLevelMemberText(std::string_view text, std::string_view name);

// What isCompactJson, parseJson (Strict, default limits) and findTopLevelMemberText tell of one
// text, learned in one pass when the text is good.
struct CompactJsonResult {
    bool compact = false;                        // isCompactJson(text)
    JsonParseResult parsed;                      // parseJson(text); left unparsed (not ok, no error) when not compact
    std::optional<std::string_view> memberText;  // findTopLevelMemberText(text, memberName) when parsed
};

CompactJsonResult parseCompactJson(std::string_view text, std::string_view memberName);

}  // namespace engine

#pragma once
// Compact JSON text: no white space, members in stored order (duplicates kept), numbers by their
// text, strings escaped minimally (", \\, control characters as \b \f \n \r \t or \u00XX; "/" and
// non-ASCII kept as they are). Bytes that are not valid UTF-8 are written as U+FFFD, so that the
// output is always strict JSON. write(parse(write(x))) == write(x) byte for byte.

#include <string>

#include "engine/json/JsonNode.h"

namespace engine {

std::string writeJson(const JsonNode& node);
// Appends to out.
void writeJson(const JsonNode& node, std::string& out);

}  // namespace engine

#pragma once
// Compact JSON text: no white space, members in stored order (duplicates kept), numbers by their
// text, strings escaped minimally (", \\, control characters; "/" and non-ASCII kept as they are).
// write(parse(write(x))) == write(x) byte for byte.

#include <string>

#include "engine/json/JsonNode.h"

namespace engine {

std::string writeJson(const JsonNode& node);
// Appends to out.
void writeJson(const JsonNode& node, std::string& out);

}  // namespace engine

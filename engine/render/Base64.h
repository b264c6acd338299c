#pragma once
// Base64 decoding for data embedded in text files (particle textures).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whitespace is skipped; any other character outside the alphabet, or bad padding, gives nothing.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine

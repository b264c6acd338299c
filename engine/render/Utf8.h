#pragma once
// UTF-8 text to code points for text layout.

#include <string>
#include <string_view>

namespace engine {

// Malformed sequences become U+FFFD each, so layout never stops on bad text.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine

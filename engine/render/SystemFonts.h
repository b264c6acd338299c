#pragma once
// System font names mapped to TrueType files of this machine ("Arial" is drawn with Liberation
// Sans). Unknown names take the default face.

#include <string>

namespace engine {

// The file for a system font name; "" when neither it nor the default face is installed.
std::string systemFontFile(const std::string& fontName);
// Adds or replaces a mapping (the host may point names at packaged fonts).
void setSystemFontFile(const std::string& fontName, const std::string& path);

}  // namespace engine

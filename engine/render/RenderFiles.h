#pragma once
// How the renderer finds and reads its files (pictures, sheets, fonts, particle files).

#include <optional>
#include <string>

namespace engine {

// The full path of a file, or "" when it is missing.
std::string resolveRenderFile(const std::string& path);
// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> readRenderFile(const std::string& path);
// The folder part of a path with its trailing "/", or "" when it has none.
std::string directoryOf(const std::string& path);

}  // namespace engine

#pragma once
// The folder part of an asset path, for files named relative to another (a sheet's picture,
// a font's pages).

#include <string>

namespace engine {

// The folder with its trailing "/", or "" when the path has none.
inline std::string directoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace engine

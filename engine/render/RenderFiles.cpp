/*
 * Accepts only paths that name a regular file, reads such files whole up to a size limit, and cuts
 * the folder part off a path.
 */
#include "engine/render/RenderFiles.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace engine {

namespace {
// 268,435,456 bytes; a file of exactly this size is still read.
constexpr std::streamoff kMaxFileSize = 256 << 20;
}

std::string resolveRenderFile(const std::string& path) {
  struct stat info {};
  if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return path;
}

std::optional<std::string> readRenderFile(const std::string& path) {
  std::string full = resolveRenderFile(path);
  if (full.empty()) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure, which the size test below turns away.
  std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxFileSize) return std::nullopt;
  in.seekg(0);
  std::string data(static_cast<size_t>(size), '\0');
  in.read(data.data(), size);
  // A short read sets the fail bit, so no partial data gets out.
  if (!in) return std::nullopt;
  return data;
}

std::string directoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace engine

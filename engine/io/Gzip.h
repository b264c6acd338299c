#pragma once
// gzip data: the test by magic bytes, inflation with a size cap, and compression.

#include "engine/io/AtomicWrite.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// True when the data starts with the gzip magic bytes 1f 8b.
bool isGzipData(std::string_view data);
// The same test on the first bytes of a file (FileUtils rules for the path).
bool isGzipFile(const std::string& path);

// The inflated data of one or more gzip members. nullopt, with a reason in *error, when the data
// is not gzip, is corrupt or truncated, or inflates to more than maxOutput bytes.
std::optional<std::string> inflateGzip(std::string_view data, std::size_t maxOutput, std::string* error = nullptr);
// Reads a gzip file (at most maxInput bytes) and inflates it.
std::optional<std::string> inflateGzipFile(const std::string& path, std::size_t maxInput, std::size_t maxOutput,
                                           std::string* error = nullptr);

// One gzip member holding the data; level 0..9 or -1 for zlib's default.
std::string compressGzip(std::string_view data, int level = -1);
// Compresses and writes through the atomic write (relative paths in the writable directory).
WriteResult writeGzipFile(const std::string& path, std::string_view data);

}  // namespace engine

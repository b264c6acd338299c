#pragma once
// What the fuzz targets share: a broken promise aborts with its text (libFuzzer keeps the input
// as a finding), files live in memory, and the logger stays quiet (QV_FUZZ_LOG=1 lets it speak
// when a finding is replayed).

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/io/MemoryFileSystem.h"

namespace fuzz {

[[noreturn]] void fail(const char* what, const char* file, int line);

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::fuzz::fail(#cond, __FILE__, __LINE__))

// The writable directory of every target, in the memory file layer.
constexpr const char* kWritable = "/mem/writable/";

// Installs the memory file layer, points the writable directory at it and quiets the logger.
void setUp();
// The file layer of the targets.
engine::MemoryFileSystem& files();
// Forgets every file and lays the writable directory anew, so each input starts alike.
void freshFiles();

// Every file of the layer with its bytes, to compare what an input changed.
std::map<std::string, std::string> snapshot();

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A file of the source tree (fixtures the targets start from); aborts when it is missing.
std::string sourceFile(const std::string& relative);

}  // namespace fuzz

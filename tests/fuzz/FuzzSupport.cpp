/*
 * Keeps the targets' files in one in-memory file system, which setUp installs as the engine's
 * current one and freshFiles empties between inputs. Only sourceFile reads the real disk.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace fuzz {

void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz: broken promise at %s:%d: %s\n", file, line, what);
    std::abort();
}

engine::MemoryFileSystem& files() {
    static engine::MemoryFileSystem memory;
    return memory;
}

void freshFiles() {
    files().clear();
    FUZZ_CHECK(files().makeDirectories(kWritable));
}

void setUp() {
    const char* log = std::getenv("QV_FUZZ_LOG");
    // Only the first character counts: "1" and "10" both select Debug, while an unset, empty or
    // "0" value selects Off.
    engine::setLogLevel(log && *log == '1' ? engine::LogLevel::Debug : engine::LogLevel::Off);
    engine::FileSystem::setCurrent(&files());
    freshFiles();
    engine::FileUtils::getInstance().setWritablePath(kWritable);
}

std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> all;
    for (const std::string& path : files().files()) all[path] = files().file(path).value_or(std::string());
    return all;
}

std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/" + relative, std::ios::binary);
    if (!in) fail(relative.c_str(), __FILE__, __LINE__);
    std::ostringstream bytes;
    // With an empty file this insertion sets failbit on bytes, yet str() still returns an empty
    // string.
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace fuzz

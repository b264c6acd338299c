/*
 * Holds the process-wide choice of file layer and the operations that are built from a layer's own
 * primitives. A null g_current stands for the POSIX layer, which is created on first use. Scopes
 * that install a layer restore the one before, so nested scopes have to end in reverse order.
 */
#include "engine/io/FileSystem.h"

#include "engine/io/PosixFileSystem.h"

#include <cstdint>

namespace engine {
namespace {

FileSystem* g_current = nullptr;

}  // namespace

const char* fileOpName(FileOp op) {
    switch (op) {
        case FileOp::OpenForWrite:
            return "open";
        case FileOp::Write:
            return "write";
        case FileOp::Sync:
            return "sync";
        case FileOp::Close:
            return "close";
        case FileOp::Rename:
            return "rename";
        case FileOp::Remove:
            return "remove";
        case FileOp::ReadAll:
            return "read";
        case FileOp::MakeDirectory:
            return "mkdir";
    }
    return "?";
}

std::optional<std::string> FileSystem::readPrefix(const std::string& path, std::size_t bytes) {
    // SIZE_MAX lifts the size limit, as the caller asks for a part and the whole file may be
    // larger.
    auto all = readAll(path, SIZE_MAX);
    if (all && all->size() > bytes) all->resize(bytes);
    return all;
}

bool FileSystem::makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    if (isDirectory(path)) return true;
    // Each missing level in turn, from the root down.
    std::size_t pos = path[0] == '/' ? 1 : 0;
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string::npos) end = path.size();
        // Skips the empty names that doubled or trailing slashes leave: "/a//b/" makes "/a" and
        // then "/a//b".
        if (end > pos) {
            const std::string level = path.substr(0, end);
            // Asks first, so makeDirectory is called just for levels that are missing.
            if (!isDirectory(level) && !makeDirectory(level)) return false;
        }
        pos = end + 1;
    }
    return isDirectory(path);
}

FileSystem& FileSystem::posix() {
    static PosixFileSystem instance;
    return instance;
}

FileSystem& FileSystem::current() { return g_current ? *g_current : posix(); }

void FileSystem::setCurrent(FileSystem* fileSystem) { g_current = fileSystem; }

// Takes g_current rather than current(), so that a null, meaning the default, is restored as null.
ScopedFileSystem::ScopedFileSystem(FileSystem& fileSystem) : previous_(g_current) {
    FileSystem::setCurrent(&fileSystem);
}

ScopedFileSystem::~ScopedFileSystem() { FileSystem::setCurrent(previous_); }

}  // namespace engine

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
    auto all = readAll(path, SIZE_MAX);
    if (all && all->size() > bytes) all->resize(bytes);
    return all;
}

FileSystem& FileSystem::posix() {
    static PosixFileSystem instance;
    return instance;
}

FileSystem& FileSystem::current() { return g_current ? *g_current : posix(); }

void FileSystem::setCurrent(FileSystem* fileSystem) { g_current = fileSystem; }

ScopedFileSystem::ScopedFileSystem(FileSystem& fileSystem) : previous_(g_current) {
    FileSystem::setCurrent(&fileSystem);
}

ScopedFileSystem::~ScopedFileSystem() { FileSystem::setCurrent(previous_); }

}  // namespace engine

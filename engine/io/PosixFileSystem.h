/*
 * Declares the implementation of FileSystem that works on the device's real files.
 */
#pragma once
// The file layer over the POSIX calls of the device.

#include "engine/io/FileSystem.h"

namespace engine {

// Holds no state of its own: an open file is known only by the FileHandle given to the caller, so
// each successful openForWrite needs a matching close.
class PosixFileSystem final : public FileSystem {
public:
    bool openForWrite(const std::string& path, FileHandle& handle) override;
    bool write(FileHandle handle, std::string_view data) override;
    bool sync(FileHandle handle) override;
    bool close(FileHandle handle) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    std::optional<std::string> readAll(const std::string& path, std::size_t maxBytes) override;
    std::optional<std::string> readPrefix(const std::string& path, std::size_t bytes) override;
    bool makeDirectory(const std::string& path) override;
    bool isFile(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
};

}  // namespace engine

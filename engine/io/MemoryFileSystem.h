#pragma once
// A file layer held in memory: regular files and directories under absolute paths, with the
// POSIX layer's rules (a file is written into an existing directory, rename replaces its target).
// Fuzz targets and tests use it to feed files without touching the disk.
//
//   engine::MemoryFileSystem files;
//   files.makeDirectories("/mem/writable");
//   files.setFile("/mem/writable/doc", bytes);
//   engine::ScopedFileSystem use(files);

#include "engine/io/FileSystem.h"

#include <map>
#include <set>

namespace engine {

class MemoryFileSystem final : public FileSystem {
public:
    MemoryFileSystem();

    // Puts a whole file (its directory must exist); false when it does not.
    bool setFile(const std::string& path, std::string_view bytes);
    // The file's bytes; nullopt when there is no such file.
    std::optional<std::string> file(const std::string& path) const;
    // Forgets every file, directory and open handle ("/" stays).
    void clear();
    // Paths of the regular files, in byte order.
    std::set<std::string> files() const;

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

private:
    // The path without trailing slashes ("/" for the root); empty when not absolute.
    static std::string normal(const std::string& path);
    bool parentExists(const std::string& normalPath) const;

    std::map<std::string, std::string> files_;
    std::set<std::string> directories_;
    std::map<FileHandle, std::string> open_;  // handle -> normal path
    FileHandle nextHandle_ = 3;
};

}  // namespace engine

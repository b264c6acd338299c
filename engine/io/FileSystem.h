#pragma once
// The file layer under every file operation of the engine. The POSIX implementation is the
// default; tests install another one (see FaultInjectingFileSystem.h) to make chosen calls fail.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The operations of the layer, used to name a call that a test should fail.
enum class FileOp { OpenForWrite, Write, Sync, Close, Rename, Remove, ReadAll, MakeDirectory };

const char* fileOpName(FileOp op);

// An open file of the layer; -1 is no file.
using FileHandle = std::int64_t;
constexpr FileHandle kNoFile = -1;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates the file or cuts it to zero length. False (and kNoFile) on failure.
    virtual bool openForWrite(const std::string& path, FileHandle& handle) = 0;
    // Writes all bytes or fails.
    virtual bool write(FileHandle handle, std::string_view data) = 0;
    // Flushes the file's data to the storage device.
    virtual bool sync(FileHandle handle) = 0;
    // Always releases the handle; false when the close reported an error.
    virtual bool close(FileHandle handle) = 0;
    // Replaces `to` in one step when it exists.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;
    // The whole regular file; nullopt when missing, unreadable or larger than maxBytes.
    virtual std::optional<std::string> readAll(const std::string& path, std::size_t maxBytes) = 0;
    // The first bytes of a regular file (fewer when it is shorter); nullopt when missing or
    // unreadable. The default reads the whole file through readAll.
    virtual std::optional<std::string> readPrefix(const std::string& path, std::size_t bytes);
    // One directory level; true when it already exists as a directory.
    virtual bool makeDirectory(const std::string& path) = 0;
    virtual bool isFile(const std::string& path) = 0;
    virtual bool isDirectory(const std::string& path) = 0;
    // Creates the directory and its missing parents, one level at a time through makeDirectory.
    bool makeDirectories(const std::string& path);

    // The layer in use (the POSIX one unless a test installed another).
    static FileSystem& current();
    // Installs a layer that the caller keeps alive; nullptr restores the POSIX one.
    static void setCurrent(FileSystem* fileSystem);
    static FileSystem& posix();
};

// Installs a layer for the lifetime of a scope (tests).
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& fileSystem);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* previous_;
};

}  // namespace engine

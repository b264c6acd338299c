/*
 * Implements the file layer with direct system calls; a FileHandle is the descriptor's own number.
 * Writing runs through openForWrite, write, sync and close, and the caller owns the handle until
 * close. readAll and readPrefix use ReadFile, which owns its descriptor for the length of one call
 * and accepts only regular files. Open, read, write and fsync are repeated when a signal
 * interrupts them; other failures come back as false or nullopt.
 */
#include "engine/io/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// write, sync and close cast to int after this test; without it a larger value could be cut down
// to the number of another open descriptor.
bool validHandle(FileHandle handle) { return handle >= 0 && handle <= INT32_MAX; }

int openRetrying(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t readRetrying(int fd, char* into, std::size_t bytes) {
    ssize_t n;
    do {
        n = ::read(fd, into, bytes);
    } while (n < 0 && errno == EINTR);
    return n;
}

// A descriptor open for reading on a regular file, closed when it goes.
class ReadFile {
public:
    // The type is checked on the open descriptor, not on the path, so the check and the later
    // reads concern the same file. Anything but a regular file is closed and fd_ set to -1, which
    // keeps the destructor from closing it again.
    explicit ReadFile(const std::string& path) : fd_(openRetrying(path, O_RDONLY | O_CLOEXEC)) {
        struct stat st {};
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
            size_ = static_cast<std::uint64_t>(st.st_size);
        } else if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ReadFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    std::uint64_t size() const { return size_; }
    ssize_t read(char* into, std::size_t bytes) { return readRetrying(fd_, into, bytes); }

private:
    int fd_;
    std::uint64_t size_ = 0;
};

}  // namespace

bool PosixFileSystem::openForWrite(const std::string& path, FileHandle& handle) {
    handle = kNoFile;
    // O_TRUNC empties an existing file right here, before any new data is written; O_CLOEXEC keeps
    // the descriptor out of programs started by exec.
    const int fd = openRetrying(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    handle = fd;
    return true;
}

bool PosixFileSystem::write(FileHandle handle, std::string_view data) {
    if (!validHandle(handle)) return false;
    const int fd = static_cast<int>(handle);
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // One call may take only part of the data: if 4096 of 10000 bytes are taken, p moves on by
        // 4096 and left becomes 5904.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool PosixFileSystem::sync(FileHandle handle) {
    if (!validHandle(handle)) return false;
    int rc;
    do {
        rc = ::fsync(static_cast<int>(handle));
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool PosixFileSystem::close(FileHandle handle) {
    if (!validHandle(handle)) return false;
    // Never retried: on Linux the descriptor is released even when close reports EINTR.
    return ::close(static_cast<int>(handle)) == 0;
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::optional<std::string> PosixFileSystem::readAll(const std::string& path, std::size_t maxBytes) {
    ReadFile file(path);
    // The size found at opening turns away a file that is too large before anything is read;
    // exactly maxBytes still passes.
    if (!file.isOpen() || file.size() > maxBytes) return std::nullopt;
    std::string out;
    out.reserve(static_cast<std::size_t>(file.size()));
    char buffer[16384];
    for (;;) {
        const ssize_t n = file.read(buffer, sizeof buffer);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        // The file may grow while it is read: the cap holds all the same.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) return std::nullopt;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::optional<std::string> PosixFileSystem::readPrefix(const std::string& path, std::size_t bytes) {
    ReadFile file(path);
    if (!file.isOpen()) return std::nullopt;
    std::string out(bytes, '\0');
    std::size_t got = 0;
    // A read may return less than asked, so this goes on until the prefix is full or the file
    // ends; resize then cuts the unused zero bytes of a short file.
    while (got < bytes) {
        const ssize_t n = file.read(out.data() + got, bytes - got);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

bool PosixFileSystem::makeDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    // EEXIST also comes up when something other than a directory has the name, hence the second
    // test. A missing parent is a failure, as mkdir makes one level only.
    return errno == EEXIST && isDirectory(path);
}

bool PosixFileSystem::isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixFileSystem::isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace engine

#include "WritableDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace host {

WritableDirectoryLock::~WritableDirectoryLock() {
    // Closing the file releases the lock; the file stays for the next host.
    if (fd_ >= 0) ::close(fd_);
}

std::string WritableDirectoryLock::acquire(const std::string& directory) {
    std::string path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += FILE_NAME;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot lock the writable directory " + directory + ": " + std::strerror(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        char text[32] = {};
        const ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
        ::close(fd);
        if (error != EWOULDBLOCK)
            return "cannot lock the writable directory " + directory + ": " + std::strerror(error);
        const std::string holder = got > 0 ? std::string(text, static_cast<size_t>(got)) : std::string();
        const std::string pid = holder.substr(0, holder.find_first_of("\r\n"));
        const bool named = !pid.empty() && pid.size() <= 10 && pid.find_first_not_of("0123456789") == std::string::npos;
        return "the writable directory " + directory + " is in use by " +
               (named ? "process " + pid : std::string("another process (its id could not be read)"));
    }
    // The holder's process id, for the message of a second host.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds all the same; only the message of a second host lacks the id.
    }
    fd_ = fd;
    return {};
}

}  // namespace host

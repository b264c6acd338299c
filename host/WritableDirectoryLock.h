#pragma once
// An exclusive lock on the host's writable directory for the life of the process: two hosts on
// one directory would overwrite each other's save and collide on its temporary files.

#include <string>

namespace host {

class WritableDirectoryLock {
public:
    WritableDirectoryLock() = default;
    ~WritableDirectoryLock();
    WritableDirectoryLock(const WritableDirectoryLock&) = delete;
    WritableDirectoryLock& operator=(const WritableDirectoryLock&) = delete;

    // Takes the lock; empty on success, else why not ("... is in use by process N").
    std::string acquire(const std::string& directory);

    static constexpr const char* FILE_NAME = ".qv_host.lock";

private:
    int fd_ = -1;
};

}  // namespace host

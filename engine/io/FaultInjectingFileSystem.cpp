/*
 * Stands in front of another layer: each counted operation asks shouldFail first and is forwarded
 * only if no rule and no crash stops it. write also spends the crash budget, and crashNow switches
 * the layer to failing for good, until reset. The set open_ holds the handles opened through this
 * layer, so that a crash or the destructor can close them. isFile and isDirectory are not counted
 * and follow no rules, but answer false after a crash.
 */
#include "engine/io/FaultInjectingFileSystem.h"

#include <cerrno>

namespace engine {

FaultInjectingFileSystem::FaultInjectingFileSystem(FileSystem& inner) : inner_(inner) {}

FaultInjectingFileSystem::~FaultInjectingFileSystem() {
    for (FileHandle h : open_) inner_.close(h);
}

void FaultInjectingFileSystem::failOn(FileOp op, int nth, int error) {
    // Stored as an absolute call number: after 3 syncs, nth 1 becomes 4, the next one. Values
    // below 1 count as 1.
    rules_.push_back({op, counts_[index(op)] + (nth < 1 ? 1 : nth), error});
}

void FaultInjectingFileSystem::failAlways(FileOp op, int error) { rules_.push_back({op, 0, error}); }

void FaultInjectingFileSystem::crashAfterBytes(std::size_t bytes) {
    crashArmed_ = true;
    crashBudget_ = bytes;
}

// Leaves open_ alone, so files opened before the reset can still be written and closed.
void FaultInjectingFileSystem::reset() {
    rules_.clear();
    counts_.fill(0);
    crashArmed_ = false;
    crashBudget_ = 0;
    crashed_ = false;
    bytesWritten_ = 0;
}

bool FaultInjectingFileSystem::shouldFail(FileOp op) {
    // Counts before deciding, so failed calls and calls after a crash are included in calls().
    const int n = ++counts_[index(op)];
    if (crashed_) {
        errno = EIO;
        return true;
    }
    // The first matching rule sets the error. A rule for a single call stays in the list after it
    // has fired, but the growing count no longer matches it.
    for (const Rule& rule : rules_) {
        if (rule.op == op && (rule.nth == 0 || rule.nth == n)) {
            errno = rule.error;
            return true;
        }
    }
    return false;
}

void FaultInjectingFileSystem::crashNow() {
    crashed_ = true;
    for (FileHandle h : open_) inner_.close(h);
    open_.clear();
    // Set last, since closing the files may change errno.
    errno = EIO;
}

bool FaultInjectingFileSystem::openForWrite(const std::string& path, FileHandle& handle) {
    handle = kNoFile;
    if (shouldFail(FileOp::OpenForWrite)) return false;
    if (!inner_.openForWrite(path, handle)) return false;
    open_.insert(handle);
    return true;
}

bool FaultInjectingFileSystem::write(FileHandle handle, std::string_view data) {
    if (shouldFail(FileOp::Write)) return false;
    // A write that just fits still succeeds. With a budget of 10, a write of 6 bytes leaves 4; a
    // following write of 7 passes on its first 4 bytes and crashes.
    if (crashArmed_ && data.size() > crashBudget_) {
        const std::string_view head = data.substr(0, crashBudget_);
        if (!head.empty() && inner_.write(handle, head)) bytesWritten_ += head.size();
        crashNow();
        return false;
    }
    if (!inner_.write(handle, data)) return false;
    bytesWritten_ += data.size();
    if (crashArmed_) crashBudget_ -= data.size();
    return true;
}

bool FaultInjectingFileSystem::sync(FileHandle handle) {
    if (shouldFail(FileOp::Sync)) return false;
    return inner_.sync(handle);
}

bool FaultInjectingFileSystem::close(FileHandle handle) {
    const bool fail = shouldFail(FileOp::Close);
    // Kept because the inner close below may change errno; used only when fail is true.
    const int failError = errno;
    // The handle is released whatever happens, like close(2).
    if (open_.erase(handle) == 0) {
        errno = fail ? failError : EBADF;
        return false;
    }
    // The inner file is closed even when a failure is due, so a forced error leaks no handle.
    const bool closed = inner_.close(handle);
    if (fail) {
        errno = failError;
        return false;
    }
    return closed;
}

bool FaultInjectingFileSystem::rename(const std::string& from, const std::string& to) {
    // A forced failure stops before the inner layer, so both names stay as they were.
    if (shouldFail(FileOp::Rename)) return false;
    return inner_.rename(from, to);
}

bool FaultInjectingFileSystem::remove(const std::string& path) {
    if (shouldFail(FileOp::Remove)) return false;
    return inner_.remove(path);
}

std::optional<std::string> FaultInjectingFileSystem::readAll(const std::string& path, std::size_t maxBytes) {
    if (shouldFail(FileOp::ReadAll)) return std::nullopt;
    return inner_.readAll(path, maxBytes);
}

std::optional<std::string> FaultInjectingFileSystem::readPrefix(const std::string& path, std::size_t bytes) {
    if (shouldFail(FileOp::ReadAll)) return std::nullopt;
    return inner_.readPrefix(path, bytes);
}

bool FaultInjectingFileSystem::makeDirectory(const std::string& path) {
    if (shouldFail(FileOp::MakeDirectory)) return false;
    return inner_.makeDirectory(path);
}

bool FaultInjectingFileSystem::isFile(const std::string& path) { return !crashed_ && inner_.isFile(path); }

bool FaultInjectingFileSystem::isDirectory(const std::string& path) { return !crashed_ && inner_.isDirectory(path); }

}  // namespace engine

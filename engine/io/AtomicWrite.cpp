/*
 * Takes one save through its steps on the current file layer and stops at the first that fails.
 * errno carries the cause: it is cleared before each step, so 0 in the result means that the layer
 * set none, and it is kept aside while the cleanup runs.
 */
#include "engine/io/AtomicWrite.h"

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

WriteResult failed(WriteStep step, const std::string& path) {
    WriteResult result;
    result.failedStep = step;
    // Read before the logging below, which may change errno.
    result.error = errno;
    QV_LOGW("atomic write of %s failed at %s: %s", path.c_str(), writeStepName(step),
            result.error ? std::strerror(result.error) : "no error code");
    return result;
}

}  // namespace

const char* writeStepName(WriteStep step) {
    switch (step) {
        case WriteStep::None:
            return "none";
        case WriteStep::Open:
            return "open";
        case WriteStep::Write:
            return "write";
        case WriteStep::Sync:
            return "sync";
        case WriteStep::Close:
            return "close";
        case WriteStep::Rename:
            return "rename";
    }
    return "?";
}

WriteResult writeFileAtomically(const std::string& path, std::string_view data, const std::string& temporaryPath) {
    FileSystem& fs = FileSystem::current();
    // The default name lies beside the target, because a rename cannot cross file systems.
    const std::string tmp = temporaryPath.empty() ? path + ".tmp" : temporaryPath;
    errno = 0;
    FileHandle handle = kNoFile;
    if (!fs.openForWrite(tmp, handle)) return failed(WriteStep::Open, path);
    WriteStep step = WriteStep::None;
    errno = 0;
    if (!fs.write(handle, data)) {
        step = WriteStep::Write;
    } else if (errno = 0; !fs.sync(handle)) {
        step = WriteStep::Sync;
    }
    const int saved = errno;
    errno = 0;
    // Closes after a failed write or sync too, to release the handle; the earlier failure remains
    // the one reported.
    if (!fs.close(handle) && step == WriteStep::None) step = WriteStep::Close;
    if (step != WriteStep::None) {
        const int error = step == WriteStep::Close ? errno : saved;
        fs.remove(tmp);
        // remove may have changed errno, and failed reads it from there.
        errno = error;
        return failed(step, path);
    }
    errno = 0;
    if (!fs.rename(tmp, path)) return failed(WriteStep::Rename, path);
    return {};
}

}  // namespace engine

/*
 * Makes room for a newly rejected file by renaming the earlier copies one place up, then moves the
 * file in as the last step. The first failure ends the work with false; shifts already done are
 * not undone.
 */
#include "engine/io/RejectedCopies.h"

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {

std::string rejectedCopyPath(const std::string& asidePath, int n) {
    return n == 0 ? asidePath : asidePath + "." + std::to_string(n);
}

bool setAsideRejected(const std::string& path, const std::string& asidePath, int kept) {
    FileSystem& fs = FileSystem::current();
    if (kept < 1) kept = 1;
    // With kept at 3, ".2" is removed, ".1" becomes ".2" and the aside name becomes ".1". With
    // kept at 1, the aside name itself is the oldest and the loop does not run.
    const std::string oldest = rejectedCopyPath(asidePath, kept - 1);
    if (fs.isFile(oldest) && !fs.remove(oldest)) {
        QV_LOGE("could not drop the oldest rejected copy %s", oldest.c_str());
        return false;
    }
    // Shift from the oldest end, so that every rename goes to a name that is free.
    for (int n = kept - 2; n >= 0; --n) {
        const std::string from = rejectedCopyPath(asidePath, n);
        if (!fs.isFile(from)) continue;
        const std::string to = rejectedCopyPath(asidePath, n + 1);
        if (fs.isFile(to) || !fs.rename(from, to)) {
            QV_LOGE("could not move the rejected copy %s to %s", from.c_str(), to.c_str());
            return false;
        }
    }
    // The isFile test comes first because rename would replace a file already there.
    if (fs.isFile(asidePath) || !fs.rename(path, asidePath)) {
        QV_LOGE("could not set %s aside as %s", path.c_str(), asidePath.c_str());
        return false;
    }
    return true;
}

}  // namespace engine

#pragma once
// Runs an executable through the shell and keeps its exit status and what it printed.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/TempDir.h"

namespace test_support {

struct CommandResult {
    int status = -1;  // the exit status; -1 when the command did not exit normally
    std::string out;
    std::string err;
};

// `command` is taken by the shell as it stands (quote paths with spaces).
inline CommandResult runCommand(const std::string& command) {
    TempDir scratch;
    const std::string out = scratch / "out", err = scratch / "err";
    const int raw = std::system((command + " > '" + out + "' 2> '" + err + "' < /dev/null").c_str());
    CommandResult result;
    if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    result.out = readRaw(out);
    result.err = readRaw(err);
    return result;
}

}  // namespace test_support

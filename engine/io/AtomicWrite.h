#pragma once
// The one way to save a file: the data goes to a temporary file (path + ".tmp" unless named), is
// flushed to the device, and only then replaces the target in one rename. A failed write leaves
// the previous target untouched.

#include <string>
#include <string_view>

namespace engine {

// The step at which a write stopped; None when it succeeded.
enum class WriteStep { None, Open, Write, Sync, Close, Rename };

const char* writeStepName(WriteStep step);

struct WriteResult {
    WriteStep failedStep = WriteStep::None;
    int error = 0;  // errno of the failing call, when the layer set one

    bool ok() const { return failedStep == WriteStep::None; }
    explicit operator bool() const { return ok(); }
};

// Writes through FileSystem::current(). A write that fails before the rename removes its
// temporary file again, as it holds no complete copy; after a failed rename the complete,
// synced temporary file stays (a reader that finds the target missing may take it).
WriteResult writeFileAtomically(const std::string& path, std::string_view data, const std::string& temporaryPath = {});

}  // namespace engine

#pragma once
// The one way to save a file: the data goes to path + ".tmp", is flushed to the device, and only
// then replaces the target in one rename. A failed write leaves the previous target untouched.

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

// Writes through FileSystem::current(). The temporary file of a failed write is left where it
// is (a reader that finds the target missing may look at it; it is never renamed half-written).
WriteResult writeFileAtomically(const std::string& path, std::string_view data);

}  // namespace engine

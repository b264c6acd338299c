// Off-screen, each frame ends as a window's swap would: the host's memory stays flat over a long
// run instead of growing with every frame drawn.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

// The peak memory in MiB that the host reports after running that many frames; -1 when not said.
long peakMemoryAfter(long frames) {
    test_support::TempDir dir;
    const test_support::CommandResult run =
        // AddressSanitizer's quarantine would hold freed memory back and look like growth.
        test_support::runCommand("ASAN_OPTIONS=\"$ASAN_OPTIONS:quarantine_size_mb=0\" " + std::string(QV_HOST_BINARY) +
                                 " --no-jvm --fixed-step --frames " + std::to_string(frames) +
                                 " --window 320x180 --package '" + QV_PACKAGE_DIR + "' --writable '" + (dir / "w") +
                                 "' --screenshot '" + (dir / "shot.png") + "'");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::string said = "qv_host: peak memory ";
    const std::size_t at = run.out.find(said);
    if (at == std::string::npos) {
        ADD_FAILURE() << run.out;
        return -1;
    }
    return std::stol(run.out.substr(at + said.size()));
}

TEST(FrameMemory, ALongRunDrawingOffScreenDoesNotGrow) {
    const long shortRun = peakMemoryAfter(100);
    const long longRun = peakMemoryAfter(1200);
    ASSERT_GT(shortRun, 0);
    // Without an end to each frame the driver held about 0.2 MiB more per frame.
    EXPECT_LT(longRun - shortRun, 40) << shortRun << " MiB after 100 frames, " << longRun << " after 1200";
}

}  // namespace

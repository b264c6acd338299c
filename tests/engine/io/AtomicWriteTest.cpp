/*
 * Checks that writeFileAtomically either replaces the target completely or leaves the previous
 * content in place, and that it reports the step that failed. The data goes to a temporary file
 * first, which is then renamed over the target. FaultInjectingFileSystem makes a chosen call fail
 * or stops writing after a number of bytes, and ScopedFileSystem puts it in use for the enclosing
 * scope. Afterwards the tests read both the target and the temporary file, since what is left in
 * each tells how far the write got.
 */
#include "engine/io/AtomicWrite.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/FileSystem.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using test_support::exists;
using test_support::readRaw;
using test_support::TempDir;
using test_support::writeRaw;

TEST(AtomicWrite, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string target = dir / "doc";
    writeRaw(target, "old content");
    // The explicit length keeps the zero byte and what follows: 3 + 1 + 7 = 11. Without it the
    // string would end after "new".
    std::string data("new\0content", 11);
    engine::WriteResult result = engine::writeFileAtomically(target, data);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.failedStep, engine::WriteStep::None);
    EXPECT_EQ(readRaw(target), data);
    EXPECT_FALSE(exists(target + ".tmp"));
}

TEST(AtomicWrite, EveryFailingStepIsReportedAndKeepsThePreviousTarget) {
    struct Case {
        engine::FileOp op;
        engine::WriteStep step;
        const char* temporaryLeft;  // what stays in "doc.tmp"; null for no file
    };
    // Only a failed rename leaves the temporary file, because by then it holds the complete new
    // content; after an earlier failure it is removed.
    const Case cases[] = {
        {engine::FileOp::OpenForWrite, engine::WriteStep::Open, nullptr},
        {engine::FileOp::Write, engine::WriteStep::Write, nullptr},
        {engine::FileOp::Sync, engine::WriteStep::Sync, nullptr},
        {engine::FileOp::Close, engine::WriteStep::Close, nullptr},
        {engine::FileOp::Rename, engine::WriteStep::Rename, "replacement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::fileOpName(c.op));
        TempDir dir;
        const std::string target = dir / "doc";
        writeRaw(target, "last good copy");
        engine::FaultInjectingFileSystem faults;
        // The first call of the operation fails with ENOSPC, and that code must come back
        // unchanged in result.error.
        faults.failOn(c.op, 1, ENOSPC);
        {
            // Declared after faults and in a scope of its own, so the replacement ends before the
            // files are inspected and before faults is destroyed.
            engine::ScopedFileSystem use(faults);
            engine::WriteResult result = engine::writeFileAtomically(target, "replacement");
            EXPECT_FALSE(result);
            EXPECT_EQ(result.failedStep, c.step);
            EXPECT_EQ(result.error, ENOSPC);
        }
        EXPECT_EQ(readRaw(target), "last good copy");
        EXPECT_EQ(exists(target + ".tmp"), c.temporaryLeft != nullptr);
        if (c.temporaryLeft) {
            EXPECT_EQ(readRaw(target + ".tmp"), c.temporaryLeft);
        }
        // The temporary file is always closed again, whatever step failed after opening it.
        if (c.op != engine::FileOp::OpenForWrite) {
            // The count includes the failing close itself, so a failed close is not tried again.
            EXPECT_EQ(faults.calls(engine::FileOp::Close), 1);
        }
    }
}

TEST(AtomicWrite, ACrashPartWayNeverLeavesAHalfWrittenTarget) {
    const std::string data = "0123456789abcdefghij";
    // Each cut is shorter than the 20 bytes of data, so the write cannot complete; the last one
    // stops a single byte short. The explicit type lets the list deduce one element type together
    // with data.size() - 1.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{10}, data.size() - 1}) {
        SCOPED_TRACE(cut);
        TempDir dir;
        const std::string target = dir / "doc";
        writeRaw(target, "previous");
        engine::FaultInjectingFileSystem faults;
        faults.crashAfterBytes(cut);
        {
            engine::ScopedFileSystem use(faults);
            EXPECT_EQ(engine::writeFileAtomically(target, data).failedStep, engine::WriteStep::Write);
            EXPECT_TRUE(faults.crashed());
            EXPECT_EQ(faults.bytesWritten(), cut);
            // Nothing more reaches the disk after the crash.
            EXPECT_FALSE(engine::writeFileAtomically(target, data));
        }
        EXPECT_EQ(readRaw(target), "previous");
        // Unlike an ordinary failure, a crash leaves no chance to tidy up: with a cut of 10 the
        // temporary file keeps "0123456789". The second attempt has not touched it either.
        EXPECT_EQ(readRaw(target + ".tmp"), data.substr(0, cut));
    }
}

TEST(AtomicWrite, CrashBudgetCoversConsecutiveWritesAndTheNthCallRule) {
    TempDir dir;
    engine::FaultInjectingFileSystem faults;
    engine::ScopedFileSystem use(faults);
    // Calls are counted across writes, so the first rename passes, the second fails and the third
    // passes again.
    faults.failOn(engine::FileOp::Rename, 2);
    EXPECT_TRUE(engine::writeFileAtomically(dir / "a", "first"));
    EXPECT_EQ(engine::writeFileAtomically(dir / "a", "second").failedStep, engine::WriteStep::Rename);
    // The temporary file left by the failed rename must not block the next write.
    EXPECT_TRUE(engine::writeFileAtomically(dir / "a", "third"));
    EXPECT_EQ(readRaw(dir / "a"), "third");

    // Starts the counts afresh, so the bytes written for "a" do not use up the budget set next.
    faults.reset();
    // "12345" takes 5 of the 8 bytes, which leaves 3 for the next file: "678" out of "6789".
    faults.crashAfterBytes(8);
    EXPECT_TRUE(engine::writeFileAtomically(dir / "b", "12345"));
    EXPECT_FALSE(engine::writeFileAtomically(dir / "c", "6789"));
    EXPECT_EQ(faults.bytesWritten(), 8u);
    EXPECT_EQ(readRaw(dir / "c.tmp"), "678");
    EXPECT_FALSE(exists(dir / "c"));
}

TEST(AtomicWrite, ANamedTemporaryFileIsUsedInsteadOfTheDefault) {
    TempDir dir;
    engine::FaultInjectingFileSystem faults;
    engine::ScopedFileSystem use(faults);
    // Only the first rename fails, so the leftover can be inspected before the second write uses
    // the same name and moves it into place.
    faults.failOn(engine::FileOp::Rename, 1);
    EXPECT_FALSE(engine::writeFileAtomically(dir / "cache", "body", dir / "cache.part"));
    EXPECT_EQ(readRaw(dir / "cache.part"), "body");
    EXPECT_FALSE(exists(dir / "cache.tmp"));
    EXPECT_TRUE(engine::writeFileAtomically(dir / "cache", "body", dir / "cache.part"));
    EXPECT_EQ(readRaw(dir / "cache"), "body");
    EXPECT_FALSE(exists(dir / "cache.part"));
}

TEST(AtomicWrite, MissingDirectoryFailsAtOpenAndCreatesNothing) {
    TempDir dir;
    // The temporary file goes beside the target, so opening it already fails, and the missing
    // directory is not created on the way.
    const std::string target = dir / "absent/doc";
    EXPECT_EQ(engine::writeFileAtomically(target, "x").failedStep, engine::WriteStep::Open);
    EXPECT_FALSE(exists(dir / "absent"));
}

}  // namespace

#include "engine/io/MemoryFileSystem.h"

#include "engine/io/AtomicWrite.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryFileSystem, AtomicWriteReplacesTheTargetAndLeavesNoTemporaryFile) {
    engine::MemoryFileSystem files;
    ASSERT_TRUE(files.makeDirectories("/mem/w/"));
    ASSERT_TRUE(files.setFile("/mem/w/doc", "old"));
    engine::ScopedFileSystem use(files);
    const std::string data("new\0bytes", 9);
    EXPECT_TRUE(engine::writeFileAtomically("/mem/w/doc", data).ok());
    EXPECT_EQ(files.file("/mem/w/doc"), data);
    EXPECT_EQ(files.files(), std::set<std::string>{"/mem/w/doc"});
}

TEST(MemoryFileSystem, FollowsThePosixRulesForPathsAndDirectories) {
    engine::MemoryFileSystem files;
    ASSERT_TRUE(files.makeDirectories("/a/b"));
    engine::FileHandle handle = engine::kNoFile;
    EXPECT_FALSE(files.openForWrite("/missing/f", handle));
    EXPECT_EQ(handle, engine::kNoFile);
    EXPECT_FALSE(files.openForWrite("relative", handle));
    EXPECT_FALSE(files.setFile("/a", "a directory"));
    ASSERT_TRUE(files.setFile("/a/b/f", "0123456789"));
    EXPECT_TRUE(files.isFile("/a/b/f"));
    EXPECT_TRUE(files.isDirectory("/a/b/"));
    EXPECT_FALSE(files.makeDirectory("/a/b/f"));
    EXPECT_EQ(files.readAll("/a/b/f", 10), "0123456789");
    EXPECT_EQ(files.readAll("/a/b/f", 9), std::nullopt);
    EXPECT_EQ(files.readPrefix("/a/b/f", 2), "01");
    EXPECT_EQ(files.readPrefix("/a/b/none", 2), std::nullopt);
    EXPECT_FALSE(files.rename("/a/b/none", "/a/g"));
    EXPECT_TRUE(files.rename("/a/b/f", "/a/g"));
    EXPECT_FALSE(files.isFile("/a/b/f"));
    EXPECT_EQ(files.file("/a/g"), "0123456789");
    EXPECT_TRUE(files.remove("/a/g"));
    EXPECT_FALSE(files.remove("/a/g"));
}

TEST(MemoryFileSystem, ServesTheFileUtilsWritableDirectory) {
    engine::MemoryFileSystem files;
    engine::ScopedFileSystem use(files);
    engine::FileUtils& utils = engine::FileUtils::getInstance();
    utils.setWritablePath("/mem/writable");
    EXPECT_TRUE(files.isDirectory("/mem/writable"));
    EXPECT_TRUE(utils.writeFile("settings", "x=1").ok());
    EXPECT_EQ(utils.getContents("/mem/writable/settings"), "x=1");
    utils.reset();
}

}  // namespace

#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/FileUtils.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using test_support::exists;
using test_support::readRaw;
using test_support::TempDir;
using test_support::writeRaw;

struct FileUtilsTest : ::testing::Test {
    TempDir package;
    TempDir writable;
    engine::FileUtils& files = engine::FileUtils::getInstance();

    void SetUp() override {
        files.reset();
        files.setPackageDirectory(package.path());
        files.setWritablePath(writable.path());
        std::filesystem::create_directories(package / "data");
        std::filesystem::create_directories(package / "hd/data");
        std::filesystem::create_directories(package / "images");
        writeRaw(package / "data/data.json", "{}");
        writeRaw(package / "hd/data/data.json", "{\"hd\":1}");
        writeRaw(package / "images/x", "");
    }
    void TearDown() override { files.reset(); }
};

TEST_F(FileUtilsTest, RelativeNamesResolveThroughTheSearchPathsInOrder) {
    EXPECT_EQ(files.fullPathForFilename("data/data.json"), package / "data/data.json");
    files.addSearchPath("hd", true);
    EXPECT_EQ(files.fullPathForFilename("data/data.json"), package / "hd/data/data.json");
    // An absolute search path, e.g. the writable directory, works the same way.
    writeRaw(writable / "gamedata", "copy");
    files.addSearchPath(writable.path());
    EXPECT_EQ(files.fullPathForFilename("gamedata"), writable / "gamedata");

    EXPECT_EQ(files.fullPathForFilename("data/missing.json"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_EQ(files.fullPathForFilename("data"), "");  // a directory is not a file
    EXPECT_TRUE(files.isDirectoryExist("data"));
    EXPECT_EQ(files.fullPathForFilename(package / "data/data.json"), package / "data/data.json");
    EXPECT_FALSE(files.isFileExist(package / "nothing"));
}

TEST_F(FileUtilsTest, RelativeNamesCannotClimbOutOfThePackage) {
    writeRaw(writable / "secret", "s");
    const std::string climbing =
        "../" + std::filesystem::path(writable.path()).parent_path().filename().string() + "/secret";
    EXPECT_FALSE(files.isFileExist(climbing));
    EXPECT_FALSE(files.getContents(climbing).has_value());
    EXPECT_FALSE(files.writeFile("../escape", "x"));
    for (const char* path : {"..", "a/../b", "a/..", "../a"}) EXPECT_TRUE(engine::pathClimbsUp(path)) << path;
    for (const char* path : {"a..b", "..a/b", "a/b..", "."}) EXPECT_FALSE(engine::pathClimbsUp(path)) << path;
}

TEST_F(FileUtilsTest, GetContentsKeepsEveryByteAndHonoursTheCap) {
    const std::string binary("\x00\x01\r\n\xff", 5);
    writeRaw(package / "data/bin", binary);
    EXPECT_EQ(files.getContents("data/bin"), binary);
    EXPECT_EQ(files.getContents("data/bin", 5), binary);
    EXPECT_FALSE(files.getContents("data/bin", 4).has_value());
    EXPECT_EQ(files.getContents("images/x"), std::string());
    EXPECT_FALSE(files.getContents("images/none").has_value());
}

TEST_F(FileUtilsTest, WritableDirectoryIsCreatedAndEndsWithASlash) {
    files.setWritablePath(writable / "nested/deeper");
    EXPECT_EQ(files.getWritablePath(), writable / "nested/deeper/");
    EXPECT_TRUE(std::filesystem::is_directory(writable / "nested/deeper"));
}

TEST_F(FileUtilsTest, ARelativeWritableDirectoryIsFixedAgainstTheCurrentDirectory) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(writable.path());
    const std::pair<const char*, std::string> cases[] = {
        {"reldoc", writable / "reldoc/"},
        {"./a/../b/", writable / "b/"},
        {"", writable.path()},
    };
    for (const auto& [relative, absolute] : cases) {
        SCOPED_TRACE(relative);
        files.setWritablePath(relative);
        EXPECT_EQ(files.getWritablePath(), absolute);
        // The save path is the writable directory + name, written and read back in place.
        const std::string path = files.getWritablePath() + "doc";
        ASSERT_TRUE(files.writeFile(path, relative));
        EXPECT_EQ(readRaw(absolute + "doc"), relative);
        EXPECT_EQ(files.getContents(path), std::optional<std::string>(relative));
    }
    // With neither XDG_DATA_HOME nor HOME the default lies in the current directory.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string xdgValue = xdg ? xdg : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    files.reset();
    EXPECT_EQ(files.getWritablePath(), writable / "quorvanti-data/");
    if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
    if (xdg) ::setenv("XDG_DATA_HOME", xdgValue.c_str(), 1);
    std::filesystem::current_path(before);
}

TEST_F(FileUtilsTest, WritesRemovesAndRenamesInTheWritableDirectory) {
    ASSERT_TRUE(files.writeFile("doc", "v1"));
    EXPECT_EQ(readRaw(writable / "doc"), "v1");
    ASSERT_TRUE(files.writeFile(writable / "doc", "v2"));
    EXPECT_EQ(readRaw(writable / "doc"), "v2");
    EXPECT_TRUE(files.renameFile("doc", "doc.bak"));
    EXPECT_FALSE(exists(writable / "doc"));
    EXPECT_TRUE(files.removeFile("doc.bak"));
    EXPECT_FALSE(files.removeFile("doc.bak"));
    EXPECT_TRUE(files.createDirectory("posters/2024"));
    EXPECT_TRUE(std::filesystem::is_directory(writable / "posters/2024"));
    EXPECT_TRUE(files.writeFile("posters/2024/a.png", "png"));
}

TEST_F(FileUtilsTest, ReadsAndWritesGoThroughTheCurrentFileLayer) {
    engine::FaultInjectingFileSystem faults;
    engine::ScopedFileSystem use(faults);
    faults.failOn(engine::FileOp::ReadAll);
    EXPECT_FALSE(files.getContents("data/data.json").has_value());
    EXPECT_EQ(files.getContents("data/data.json"), "{}");
    faults.failOn(engine::FileOp::Sync);
    EXPECT_EQ(files.writeFile("doc", "x").failedStep, engine::WriteStep::Sync);
    faults.failOn(engine::FileOp::MakeDirectory);
    EXPECT_FALSE(files.createDirectory("a/b"));
}

}  // namespace

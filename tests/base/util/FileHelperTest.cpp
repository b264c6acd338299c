#include "base/util/FileHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

class FileHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        engine::FileUtils::getInstance().setWritablePath(dir.path());
    }
    void TearDown() override { engine::FileUtils::getInstance().reset(); }

    test_support::TempDir dir;
};

TEST_F(FileHelperTest, WritableRoundTripOfBinaryContent) {
    EXPECT_EQ(FileHelper::getWritablePath(), dir.path());
    const std::string path = FileHelper::getWritablePath() + "doc";
    const std::string content("{\"data\":1}\0\r\n\xff", 14);

    EXPECT_FALSE(FileHelper::isFileExist(path));
    EXPECT_EQ(FileHelper::read(path), "");
    ASSERT_TRUE(FileHelper::write(path, content));
    EXPECT_TRUE(FileHelper::isFileExist(path));
    EXPECT_EQ(FileHelper::read(path), content);
    EXPECT_FALSE(test_support::exists(path + ".tmp"));

    ASSERT_TRUE(FileHelper::write(path, "second"));
    EXPECT_EQ(test_support::readRaw(path), "second");
    ASSERT_TRUE(FileHelper::write(path, ""));
    EXPECT_TRUE(FileHelper::isFileExist(path));
    EXPECT_EQ(FileHelper::read(path), "");
}

TEST_F(FileHelperTest, AFileOverTheReadLimitIsRefusedAndTheRefusalLogged) {
    const std::string path = dir / "huge";
    test_support::writeRaw(path, "x");
    std::filesystem::resize_file(path, engine::FileUtils::kDefaultReadLimit + 1);  // sparse
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_EQ(FileHelper::read(path), "");
    engine::setLogSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("refused to read " + path + ": 67108865 bytes, over the limit of 67108864"),
              std::string::npos)
        << errors[0];
}

TEST_F(FileHelperTest, WriteIntoMissingDirectoryFailsAndCreatesNothing) {
    const std::string path = dir / "missing/doc";
    EXPECT_FALSE(FileHelper::write(path, "x"));
    EXPECT_FALSE(test_support::exists(dir / "missing"));
}

TEST_F(FileHelperTest, EveryFailedStepIsReportedAndKeepsTheTarget) {
    const std::string path = dir / "gamedata";
    for (engine::FileOp op : {engine::FileOp::OpenForWrite, engine::FileOp::Write, engine::FileOp::Sync,
                              engine::FileOp::Close, engine::FileOp::Rename}) {
        test_support::writeRaw(path, "last good copy");
        engine::FaultInjectingFileSystem faults;
        faults.failOn(op);
        {
            engine::ScopedFileSystem use(faults);
            EXPECT_FALSE(FileHelper::write(path, "new content")) << engine::fileOpName(op);
        }
        EXPECT_EQ(test_support::readRaw(path), "last good copy") << engine::fileOpName(op);
    }
}

TEST_F(FileHelperTest, WriteReachesTheDeviceBeforeTheRename) {
    engine::FaultInjectingFileSystem counting;
    engine::ScopedFileSystem use(counting);
    ASSERT_TRUE(FileHelper::write(dir / "doc", "saved"));
    EXPECT_EQ(counting.calls(engine::FileOp::Sync), 1);
    EXPECT_EQ(counting.calls(engine::FileOp::Rename), 1);
}

TEST_F(FileHelperTest, CrashDuringWriteLeavesThePreviousFile) {
    const std::string path = dir / "doc";
    test_support::writeRaw(path, "old");
    engine::FaultInjectingFileSystem faults;
    faults.crashAfterBytes(3);
    {
        engine::ScopedFileSystem use(faults);
        EXPECT_FALSE(FileHelper::write(path, "a much longer new text"));
    }
    EXPECT_EQ(FileHelper::read(path), "old");
}

TEST_F(FileHelperTest, RelativePathsReadFromThePackage) {
    test_support::TempDir package;
    test_support::writeRaw(package / "data.json", "{}");
    engine::FileUtils::getInstance().setPackageDirectory(package.path());
    EXPECT_TRUE(FileHelper::isFileExist("data.json"));
    EXPECT_EQ(FileHelper::read("data.json"), "{}");
    EXPECT_FALSE(FileHelper::isFileExist("absent.json"));
    EXPECT_EQ(FileHelper::read("absent.json"), "");
}

}  // namespace

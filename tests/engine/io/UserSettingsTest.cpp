#include "engine/base/Log.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserSettings.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

using test_support::exists;
using test_support::readRaw;
using test_support::TempDir;
using test_support::writeRaw;

struct UserSettingsTest : ::testing::Test {
    TempDir dir;
    std::string file = dir / "user_settings";
    std::vector<std::string> errors;

    void SetUp() override {
        engine::setLogSink([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
    }
    void TearDown() override { engine::setLogSink({}); }
};

TEST_F(UserSettingsTest, ValuesSurviveAReloadAndAbsentOrMistypedKeysGiveTheDefault) {
    {
        engine::UserSettings settings(file);
        EXPECT_EQ(settings.getInt("game_language", -1), -1);
        EXPECT_EQ(settings.getInt("dataversion", 1), 1);
        EXPECT_EQ(settings.getString("datamd5"), "");
        EXPECT_FALSE(settings.getBool("statshelper"));
        settings.setInt("game_language", 3);
        settings.setInt("dataversion", -2147483647 - 1);
        settings.setString("datamd5", "line1\nline2\tand \\ backslash");
        settings.setBool("setispayed", true);
        EXPECT_FALSE(settings.hasPendingChanges());
    }
    engine::UserSettings again(file);
    EXPECT_EQ(again.getInt("game_language", -1), 3);
    EXPECT_EQ(again.getInt("dataversion", 1), -2147483647 - 1);
    EXPECT_EQ(again.getString("datamd5"), "line1\nline2\tand \\ backslash");
    EXPECT_TRUE(again.getBool("setispayed"));
    // A value of another type reads as the default.
    EXPECT_EQ(again.getInt("datamd5", 7), 7);
    EXPECT_TRUE(again.getBool("game_language", true));
    again.setString("big", "99999999999");
    EXPECT_EQ(again.getInt("big", 5), 5);
    again.remove("game_language");
    EXPECT_FALSE(engine::UserSettings(file).has("game_language"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserSettingsTest, ADamagedFileGivesDefaultsIsLoggedAndKeptAside) {
    engine::UserSettings(file).setInt("dataversion", 51);
    const std::string good = readRaw(file);
    std::string flipped = good;
    flipped[good.find("51")] = '6';
    const std::string damaged[] = {
        "garbage",
        good.substr(0, good.size() - 3),  // cut short
        flipped,                          // checksum no longer matches
        std::string("\0\0\0\0", 4),
    };
    for (const std::string& text : damaged) {
        errors.clear();
        writeRaw(file, text);
        engine::UserSettings settings(file);
        EXPECT_EQ(settings.getInt("dataversion", 1), 1);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(readRaw(file + ".corrupt"), text);
        settings.setInt("dataversion", 52);
        EXPECT_EQ(engine::UserSettings(file).getInt("dataversion", 1), 52);
    }
    // Each damaged file keeps its own copy, the newest without a number.
    EXPECT_EQ(readRaw(file + ".corrupt.1"), damaged[2]);
    EXPECT_EQ(readRaw(file + ".corrupt.2"), damaged[1]);
    EXPECT_EQ(readRaw(file + ".corrupt.3"), damaged[0]);
}

TEST_F(UserSettingsTest, AFailedWriteKeepsTheChangeForTheNextFlush) {
    engine::UserSettings settings(file);
    settings.setString("datamd5", "old");
    {
        engine::FaultInjectingFileSystem faults;
        faults.failAlways(engine::FileOp::Rename);
        engine::ScopedFileSystem use(faults);
        settings.setString("datamd5", "new");
        EXPECT_TRUE(settings.hasPendingChanges());
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_EQ(engine::UserSettings(file).getString("datamd5"), "old");
    EXPECT_EQ(settings.getString("datamd5"), "new");
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(engine::UserSettings(file).getString("datamd5"), "new");

    // A disk that takes no byte leaves no empty temporary file behind.
    {
        engine::FaultInjectingFileSystem faults;
        faults.failAlways(engine::FileOp::Write, ENOSPC);
        engine::ScopedFileSystem use(faults);
        settings.setString("datamd5", "newer");
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_FALSE(test_support::exists(file + ".tmp"));
    EXPECT_EQ(engine::UserSettings(file).getString("datamd5"), "new");
}

TEST_F(UserSettingsTest, TheSharedInstanceFollowsTheWritableDirectory) {
    TempDir other;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(dir.path());
    engine::UserSettings& shared = engine::UserSettings::getInstance();
    shared.setBool("statshelper", true);
    EXPECT_EQ(engine::UserSettings::getInstance().filePath(), file);
    files.setWritablePath(other.path());
    EXPECT_FALSE(engine::UserSettings::getInstance().getBool("statshelper"));
    EXPECT_EQ(&shared, &engine::UserSettings::getInstance());
    files.setWritablePath(dir.path());
    EXPECT_TRUE(engine::UserSettings::getInstance().getBool("statshelper"));
    files.reset();
}

}  // namespace

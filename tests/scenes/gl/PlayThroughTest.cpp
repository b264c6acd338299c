/*
 * Runs the host program as a separate process that plays by itself, then judges it by its exit
 * status, its printed text and the pictures it leaves behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

// A small window keeps the software rasteriser quick.
TEST(PlayThroughTest, FromTheCoverThroughABattleBackHomeWithoutAnError) {
    test_support::TempDir writable;
    test_support::TempDir pictures;
    const test_support::CommandResult run = test_support::runCommand(
        std::string(QV_HOST_BINARY) + " --fixed-step --window 640x360 --package '" + QV_PACKAGE_DIR + "' --writable '" +
        writable.path() + "' --play '" + pictures.path() + "'");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // The whole summary is matched, so a missing picture or a logged error changes the text and
    // fails here.
    EXPECT_NE(run.out.find("play-through done, 13 pictures, 0 errors logged"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("the battle ended"), std::string::npos);
    EXPECT_EQ(run.err.find("[E]"), std::string::npos) << run.err;
    // Six of the 13 pictures are opened by name; their size must be that of the window asked for
    // above.
    for (const char* name : {"cover", "home", "loading", "battle", "result", "home_after_battle"}) {
        engine::Image picture;
        ASSERT_TRUE(picture.loadPNGFile(pictures / (std::string(name) + ".png"))) << name;
        EXPECT_EQ(picture.width(), 640) << name;
        EXPECT_EQ(picture.height(), 360) << name;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "net/ServerSettings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlayThroughNote.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

using test_support::listedPictures;

// A small window keeps the software rasteriser quick. The events page opens online, so the
// loopback server answers as in the game's main run.
TEST(PlayThroughTest, FromTheCoverThroughTheWonBattlesAndTheirTutorialsWithTheJvmDeviceAndNoError) {
    test_support::LoopbackServer server(ServerSettings::DEFAULT_SIGNING_KEY);
    ASSERT_FALSE(server.origin().empty()) << "the loopback server did not start";
    test_support::TempDir writable;
    test_support::TempDir pictures;
    const test_support::CommandResult run = test_support::runCommand(
        std::string(QV_HOST_BINARY) + " --fixed-step --window 640x360 --package '" + QV_PACKAGE_DIR + "' --writable '" +
        writable.path() + "' --server '" + server.origin() + "' --play '" + pictures.path() + "'");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Every picture is checked; the screens already laid out as a player reads them stay so.
    for (const char* clean : {"cover.png", "home.png", "home_after_battle.png", "events.png", "supply_box.png",
                              "settings.png", "head_icons.png", "vip.png", "honour.png", "achievements.png"})
        EXPECT_NE(run.out.find(std::string("layout check: ") + clean + ": 0 problems"), std::string::npos)
            << clean << "\n"
            << run.out;
    EXPECT_NE(run.out.find("JVM device:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("play-through done"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", won,"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("[E]"), std::string::npos) << run.err;
    std::vector<std::string> names = listedPictures(run.out);
    for (const char* expected :
         {"cover.png", "home.png", "shop.png", "wheel.png", "campaign.png", "stage_drop.png", "loading.png",
          "battle.png", "result.png", "loadout_tutorial.png", "research_tutorial.png", "home_after_battle.png",
          "recharge.png", "events.png", "research.png", "upgrade.png", "achievements.png"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected << "\n" << run.out;
    names.push_back("battle_tutorial.png");  // written by the fight, while the battle's tutorial shows
    for (const std::string& name : names) {
        engine::Image picture;
        ASSERT_TRUE(picture.loadPNGFile(pictures / name)) << name;
        EXPECT_EQ(picture.width(), 640) << name;
        EXPECT_EQ(picture.height(), 360) << name;
    }
}

}  // namespace

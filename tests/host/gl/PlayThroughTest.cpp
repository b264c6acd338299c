#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "net/ServerSettings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

// The pictures that the closing note lists after "  <segment>: ", every segment's.
std::vector<std::string> listedPictures(const std::string& out) {
    const std::size_t note = out.find("the play-through's segments and their pictures:");
    std::vector<std::string> pictures;
    if (note == std::string::npos) return pictures;
    std::istringstream lines(out.substr(note));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0) {
        if (line.rfind("  steps waiting", 0) == 0) continue;
        const std::size_t colon = line.find(": ");
        std::istringstream names(line.substr(colon + 2));
        std::string name;
        while (std::getline(names, name, ',')) {
            name.erase(0, name.find_first_not_of(' '));
            if (name != "none") pictures.push_back(name);
        }
    }
    return pictures;
}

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
    EXPECT_NE(run.out.find("JVM device:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("play-through done"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", won,"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("[E]"), std::string::npos) << run.err;
    std::vector<std::string> names = listedPictures(run.out);
    for (const char* expected : {"cover.png", "home.png", "shop.png", "wheel.png", "campaign.png", "stage_drop.png",
                                 "loading.png", "battle.png", "result.png", "loadout_tutorial.png",
                                 "research_tutorial.png", "home_after_battle.png", "recharge.png", "events.png",
                                 "research.png", "upgrade.png", "mine.png", "championship.png", "achievements.png"})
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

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

// A returning player's document won by the simulator, played past the stage gates against the
// loopback server, whose championship season ends as the duel is matched. A small window
// keeps the software rasteriser quick.
TEST(ReturningPlayThroughTest, FromASimulatedCampaignThroughTheGatedAreasAndTheSeasonMailWithNoError) {
    test_support::TempDir dir;
    const test_support::CommandResult made = test_support::runCommand(
        std::string("'") + QV_BATTLESIM_BINARY + "' --campaign-to 19 --save '" + dir / "returning.json" + "'");
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    test_support::LoopbackServer server(ServerSettings::DEFAULT_SIGNING_KEY);
    ASSERT_FALSE(server.origin().empty());
    server.endSeasonAfterMatches(1);
    const test_support::CommandResult run =
        test_support::runCommand(std::string("'") + QV_HOST_BINARY + "' --fixed-step --window 640x360 --package '" +
                                 QV_PACKAGE_DIR + "' --writable '" + dir / "game" + "' --server " + server.origin() +
                                 " --document '" + dir / "returning.json" + "' --play '" + dir / "pictures" + "'");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("play-through done"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("[E]"), std::string::npos) << run.err;
    const std::vector<std::string> names = test_support::listedPictures(run.out);
    for (const char* expected :
         {"championship.png", "duel_match.png", "duel_result.png", "mine.png", "mine_claimed.png", "sign_in.png",
          "survival.png", "boss_rush.png", "ranking.png", "season_mail.png"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected << "\n" << run.out;
    for (const std::string& name : names) {
        engine::Image picture;
        ASSERT_TRUE(picture.loadPNGFile(dir / ("pictures/" + name))) << name;
        EXPECT_EQ(picture.width(), 640) << name;
        EXPECT_EQ(picture.height(), 360) << name;
    }
    // The duel's match request reached the server, and the season's reward came with its last ranking.
    const engine::JsonNode received = server.requests();
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < received.size(); ++i) paths.emplace_back(received.at(i).find("path")->text());
    for (const char* endpoint : {"matchbattle.php", "zombie/seasonlastrank.php"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), std::string("/commonserver/service/") + endpoint), paths.end())
            << endpoint;
}

}  // namespace

#include "BattleSimulation.h"

#include <gtest/gtest.h>

#include "battle/model/BattleDigest.h"
#include "document/GameDocument.h"
#include "document/PlayerSaver.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

battlesim::Options options(int stageId, int64_t seed, bool boss = false) {
    battlesim::Options o;
    o.packageDir = QV_PACKAGE_DIR;
    o.stageId = stageId;
    o.seed = seed;
    o.bossMission = boss;
    return o;
}

TEST(BattleSimulationTest, TheSameSeedGivesTheSameDigest) {
    const battlesim::Result first = battlesim::run(options(1, 42));
    const battlesim::Result second = battlesim::run(options(1, 42));
    ASSERT_TRUE(first.started) << first.error;
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_NE(battlesim::run(options(1, 43)).digest, first.digest);
    battlesim::Options slower = options(1, 42);
    slower.step = 1.0f / 30.0f;
    EXPECT_NE(battlesim::run(slower).digest, first.digest);
}

// Monsters against the wall, no weapons yet: every campaign stage ends lost with the wall down.
// A change to one of these digests is explained in its commit message.
TEST(BattleSimulationTest, PinnedCampaignBattles) {
    const struct {
        int stage;
        bool boss;
        int64_t seed;
        const char* digest;
        int frames;
        int spawned;
    } cases[] = {
        {1, false, 42, "c22c03e16fb8b91f", 2928, 26},
        {10, false, 42, "6c02ed07cf5f59e2", 2783, 29},
        {3, true, 42, "2f69b482a6b7e562", 2658, 28},
        {60, false, 7, "09cb70e18336656b", 1190, 27},
    };
    for (const auto& c : cases) {
        const battlesim::Result r = battlesim::run(options(c.stage, c.seed, c.boss));
        ASSERT_TRUE(r.started) << r.error;
        EXPECT_TRUE(r.finished);
        EXPECT_FALSE(r.win);
        EXPECT_EQ(r.wallHp, 0);
        EXPECT_EQ(BattleDigest::toHex(r.digest), c.digest) << "stage " << c.stage << " seed " << c.seed;
        EXPECT_EQ(r.frames, c.frames) << "stage " << c.stage;
        EXPECT_EQ(r.spawned, c.spawned) << "stage " << c.stage;
    }
}

TEST(BattleSimulationTest, ASaveFileGivesItsPlayersWall) {
    std::string error;
    ASSERT_TRUE(battlesim::loadPackage(QV_PACKAGE_DIR, &error)) << error;
    test_support::TempDir dir;
    engine::FileUtils::getInstance().setWritablePath(dir.path());
    {
        GameDocument document;
        document.init();
        document.load();
        static_cast<PlayerSaver*>(document.getSaver(PlayerSaver::NAME))->setHonorLevel(3);
        ASSERT_TRUE(document.save());
    }
    battlesim::Options withSave = options(1, 42);
    withSave.documentPath = dir / "doc";
    const battlesim::Result r = battlesim::run(withSave);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.wallFullHp, 1300);
    EXPECT_GT(r.battleTime, battlesim::run(options(1, 42)).battleTime);
    withSave.documentPath = dir / "missing";
    EXPECT_FALSE(battlesim::run(withSave).started);
}

TEST(BattleSimulationTest, AStageWithoutRowsDoesNotStart) {
    const battlesim::Result r = battlesim::run(options(9999, 42));
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.error.empty());
    battlesim::Options survival = options(1, 42);
    survival.stageMode = 1;
    EXPECT_FALSE(battlesim::run(survival).started);
}

}  // namespace

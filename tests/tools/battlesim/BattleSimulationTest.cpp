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

// The starting cannon on automatic attack. A change to one of these digests is explained in its
// commit message.
TEST(BattleSimulationTest, PinnedCampaignBattles) {
    const struct {
        int stage;
        bool boss;
        int64_t seed;
        bool win;
        const char* digest;
        int frames;
        int spawned;
    } cases[] = {
        {1, false, 42, true, "edccd779d2640e9a", 3790, 33},
        {10, false, 42, true, "47d0eb3830cbb4ed", 4555, 39},
        {3, true, 42, false, "3587f95a8df887ef", 4019, 37},
        {60, false, 7, false, "d6bef51f7cc8fcca", 1314, 29},
    };
    for (const auto& c : cases) {
        const battlesim::Result r = battlesim::run(options(c.stage, c.seed, c.boss));
        ASSERT_TRUE(r.started) << r.error;
        EXPECT_TRUE(r.finished);
        EXPECT_EQ(r.win, c.win) << "stage " << c.stage;
        EXPECT_EQ(r.wallHp > 0, c.win) << "stage " << c.stage;
        EXPECT_EQ(BattleDigest::toHex(r.digest), c.digest) << "stage " << c.stage << " seed " << c.seed;
        EXPECT_EQ(r.frames, c.frames) << "stage " << c.stage;
        EXPECT_EQ(r.spawned, c.spawned) << "stage " << c.stage;
    }
}

// With the starting goods of a fresh document the first stages are won and one far beyond them
// is lost; without firing even the first is lost.
TEST(BattleSimulationTest, AutomaticAttackWinsTheFirstStages) {
    for (int stage = 1; stage <= 5; ++stage) {
        const battlesim::Result r = battlesim::run(options(stage, 11));
        ASSERT_TRUE(r.started) << r.error;
        EXPECT_TRUE(r.win) << "stage " << stage;
        EXPECT_EQ(r.kills, r.spawned) << "stage " << stage;
    }
    const battlesim::Result far = battlesim::run(options(40, 11));
    EXPECT_TRUE(far.finished);
    EXPECT_FALSE(far.win);
    EXPECT_EQ(far.wallHp, 0);
    battlesim::Options idle = options(1, 11);
    idle.autoAttack = false;
    const battlesim::Result lost = battlesim::run(idle);
    EXPECT_FALSE(lost.win);
    EXPECT_EQ(lost.kills, 0);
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
    // Without firing, the stronger wall stands longer.
    battlesim::Options withSave = options(1, 42);
    withSave.autoAttack = false;
    withSave.documentPath = dir / "doc";
    const battlesim::Result r = battlesim::run(withSave);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.wallFullHp, 1300);
    battlesim::Options fresh = options(1, 42);
    fresh.autoAttack = false;
    EXPECT_GT(r.battleTime, battlesim::run(fresh).battleTime);
    withSave.documentPath = dir / "missing";
    EXPECT_FALSE(battlesim::run(withSave).started);
}

TEST(BattleSimulationTest, AStageWithoutRowsDoesNotStart) {
    const battlesim::Result r = battlesim::run(options(9999, 42));
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.error.empty());
    battlesim::Options survival = options(9999, 42);
    survival.stageMode = 1;
    EXPECT_FALSE(battlesim::run(survival).started);
}

}  // namespace

#include "BattleSimulation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "battle/model/BattleDigest.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Gzip.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tests/support/RunCommand.h"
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
        {3, true, 42, false, "c7057ced7b0a30dc", 4186, 37},
        {60, false, 7, false, "49adc1e2e71462dc", 1314, 29},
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

// The trace gives one digest per frame, the last one the final state's, and in a duel the
// opponent's beside it; tracing changes nothing.
TEST(BattleSimulationTest, TheTraceHasADigestPerFrame) {
    for (const int mode : {0, 10}) {
        battlesim::Options o = options(1, 5);
        o.stageMode = mode;
        std::vector<uint64_t> digests;
        int lastFrame = 0;
        bool opponentEveryFrame = true;
        o.trace = [&](int frame, uint64_t digest, std::optional<uint64_t> opponentDigest) {
            EXPECT_EQ(frame, lastFrame + 1);
            lastFrame = frame;
            digests.push_back(digest);
            opponentEveryFrame = opponentEveryFrame && opponentDigest.has_value();
        };
        const battlesim::Result traced = battlesim::run(o);
        ASSERT_TRUE(traced.started) << traced.error;
        ASSERT_FALSE(digests.empty());
        EXPECT_EQ(digests.back(), traced.digest) << "mode " << mode;
        EXPECT_NE(digests.front(), digests.back());
        EXPECT_EQ(opponentEveryFrame, mode == 10);
        if (mode == 0) {
            EXPECT_EQ(static_cast<int>(digests.size()), traced.frames);
        }
        o.trace = nullptr;
        EXPECT_EQ(battlesim::run(o).digest, traced.digest) << "mode " << mode;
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
    idle.skills = false;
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
    // A path relative to the working folder names the same file, whatever the writable folder is.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    withSave.documentPath = "doc";
    const battlesim::Result relative = battlesim::run(withSave);
    std::filesystem::current_path(workingFolder);
    EXPECT_TRUE(relative.started) << relative.error;
    EXPECT_EQ(relative.digest, r.digest);
    withSave.documentPath = dir / "missing";
    EXPECT_FALSE(battlesim::run(withSave).started);
}

TEST(BattleSimulationTest, AStepThatCouldNotEndTheBattleIsRefused) {
    for (const float step :
         {1e-9f, 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        battlesim::Options o = options(1, 42);
        o.step = step;
        const battlesim::Result r = battlesim::run(o);
        EXPECT_FALSE(r.started) << step;
        EXPECT_NE(r.error.find("time step"), std::string::npos) << r.error;
    }
    battlesim::Options shortest = options(1, 42);
    shortest.step = battlesim::Options::MIN_STEP;
    shortest.maxSeconds = 0.05f;
    EXPECT_TRUE(battlesim::run(shortest).started);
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

namespace {

std::string readGzip(const std::string& path) {
    const std::optional<std::string> text = engine::inflateGzipFile(path, 1u << 24, 1u << 24);
    return text ? *text : std::string();
}

// The totals of a recording: its time, its wall damage and its deaths.
struct RecordingTotals {
    int time = 0;
    long long wallDamage = 0;
    int deaths = 0;
};

RecordingTotals totalsOf(const std::string& text) {
    RecordingTotals totals;
    const engine::JsonParseResult parsed = engine::parseJson(text);
    if (!parsed.ok) return totals;
    totals.time = static_cast<int>(parsed.root.find("time")->number());
    const engine::JsonNode& hits = *parsed.root.find("wall_behit");
    for (std::size_t i = 0; i < hits.size(); ++i) totals.wallDamage += static_cast<long long>(hits.at(i).number());
    totals.deaths =
        static_cast<int>(parsed.root.find("mon_small_dead")->size() + parsed.root.find("mon_boss_dead")->size());
    return totals;
}

battlesim::Options duel(int64_t seed) {
    battlesim::Options o = options(1, seed);
    o.stageMode = 10;
    return o;
}

// A championship run records the duel as the game uploads it; played back as battle 1, the
// recording's wall hits and deaths are all that happens to the opponent, and it ends with its
// wall or one second after the recorded time.
TEST(BattleSimulationTest, AChampionshipRecordingPlaysBackAsTheOpponent) {
    test_support::TempDir dir;
    const std::string recording = dir.path() + "/recording.gz";
    battlesim::Options record = duel(42);
    record.recordPath = recording;
    const battlesim::Result recorded = battlesim::run(record);
    ASSERT_TRUE(recorded.started) << recorded.error;
    ASSERT_TRUE(recorded.recorded);
    ASSERT_TRUE(engine::isGzipFile(recording));
    const std::string text = readGzip(recording);
    const RecordingTotals totals = totalsOf(text);
    EXPECT_EQ(totals.time, static_cast<int>(recorded.battleTime));
    EXPECT_GT(totals.deaths, 0);

    battlesim::Options replay = duel(7);
    replay.opponentPath = recording;
    replay.cups = totals.time - 30;  // stage 1: start cups 0 at 30 s
    const battlesim::Result played = battlesim::run(replay);
    ASSERT_TRUE(played.started) << played.error;
    const battlesim::Opponent& o = played.opponent;
    ASSERT_TRUE(o.recorded);
    EXPECT_TRUE(o.finished);
    EXPECT_EQ(o.deaths, totals.deaths);
    EXPECT_EQ(o.wallHp, static_cast<int>(std::max<long long>(0, o.wallFullHp - totals.wallDamage)));
    EXPECT_GE(o.battleTime, static_cast<float>(totals.time));
    EXPECT_LE(o.battleTime, static_cast<float>(totals.time) + 1.0f + replay.step);

    // Without its wall hits the recording ends one second after its time.
    engine::JsonParseResult parsed = engine::parseJson(text);
    ASSERT_TRUE(parsed.ok);
    parsed.root.set("wall_behit", engine::JsonNode::object());
    ASSERT_TRUE(engine::writeGzipFile(recording, engine::writeJson(parsed.root)).ok());
    const battlesim::Opponent standing = battlesim::run(replay).opponent;
    ASSERT_TRUE(standing.recorded);
    EXPECT_FALSE(standing.wallCrashed);
    EXPECT_EQ(standing.wallHp, standing.wallFullHp);
    EXPECT_GT(standing.battleTime, static_cast<float>(totals.time) + 1.0f);
    EXPECT_LE(standing.battleTime, static_cast<float>(totals.time) + 1.0f + replay.step * 1.01f);
}

// A recording that cannot be written says so instead of claiming the duel was not uploaded.
TEST(BattleSimulationTest, ARecordingThatCannotBeWrittenSaysWhy) {
    battlesim::Options record = duel(42);
    record.recordPath = "/nonexistent-folder/x.gz";
    const battlesim::Result result = battlesim::run(record);
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_FALSE(result.recorded);
    EXPECT_FALSE(result.recordError.empty());
    const std::string text = battlesim::describe(record, result);
    EXPECT_NE(text.find("recording: could not be written to /nonexistent-folder/x.gz"), std::string::npos) << text;
}

// Survival, boss rush and the championship against the robot with the starting goods and the
// robot's skill rule. A change to one of these digests is explained in its commit message.
TEST(BattleSimulationTest, PinnedBattlesOfTheOtherModes) {
    const struct {
        int mode;
        const char* digest;
        int frames;
    } cases[] = {
        {1, "e99f63c61ace424a", 4453},
        {2, "7d86a46f5335b4e3", 4246},
        {10, "85aea875d83b3854", 5447},
    };
    for (const auto& c : cases) {
        battlesim::Options o = options(1, 3);
        o.stageMode = c.mode;
        const battlesim::Result r = battlesim::run(o);
        ASSERT_TRUE(r.started) << r.error;
        EXPECT_TRUE(r.finished);
        EXPECT_EQ(BattleDigest::toHex(r.digest), c.digest) << "mode " << c.mode;
        EXPECT_EQ(r.frames, c.frames) << "mode " << c.mode;
        EXPECT_EQ(battlesim::run(o).digest, r.digest) << "mode " << c.mode;
    }
}

}  // namespace

// The campaign is played from a new document, and what it saves is a document the game loads
// and goes on from.
TEST(BattleSimulationTest, TheCampaignReachesItsStageAndSavesALoadableDocument) {
    test_support::TempDir out;
    battlesim::CampaignOptions campaign;
    campaign.packageDir = QV_PACKAGE_DIR;
    campaign.targetStage = 9;
    campaign.savePath = out / "returning.json";
    const battlesim::CampaignResult played = battlesim::playCampaign(campaign);
    ASSERT_EQ(played.error, "");
    EXPECT_EQ(played.stage, 9);
    // Each stage's normal missions fill its experience, then its boss mission moves it on.
    EXPECT_GE(played.wins, 2 + 1 + 7 * 4);
    EXPECT_GT(played.upgrades, 0);
    {
        GameDocument loaded;
        loaded.init();
        ASSERT_TRUE(loaded.loadFile(campaign.savePath));
        EXPECT_EQ(static_cast<MissionStageSaver*>(loaded.getSaver(MissionStageSaver::NAME))->getStageId(), 9);
    }
    battlesim::CampaignOptions onwards = campaign;
    onwards.documentPath = campaign.savePath;
    onwards.targetStage = 10;
    // A relative save path names a file in the working folder, not in the run's scratch folder.
    onwards.savePath = "onwards.json";
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(out.path());
    const battlesim::CampaignResult further = battlesim::playCampaign(onwards);
    std::filesystem::current_path(workingFolder);
    ASSERT_EQ(further.error, "");
    EXPECT_EQ(further.stage, 10);
    EXPECT_LT(further.battles, played.battles);
    GameDocument saved;
    saved.init();
    EXPECT_TRUE(saved.loadFile(out / "onwards.json"));
}

TEST(BattleSimulationTest, ACampaignThatFallsShortSaysSoAndWritesNothing) {
    test_support::TempDir out;
    battlesim::CampaignOptions campaign;
    campaign.packageDir = QV_PACKAGE_DIR;
    campaign.targetStage = 30;
    campaign.maxBattles = 3;
    campaign.savePath = out / "short.json";
    const battlesim::CampaignResult played = battlesim::playCampaign(campaign);
    EXPECT_EQ(played.battles, 3);
    EXPECT_NE(played.error.find("stage 30 not reached in 3 battles"), std::string::npos) << played.error;
    EXPECT_FALSE(std::filesystem::exists(campaign.savePath));
    campaign.documentPath = out / "missing.json";
    EXPECT_NE(battlesim::playCampaign(campaign).error.find("does not exist"), std::string::npos);
}

// A save that cannot be written is found before the first battle; one that fails at the end
// leaves no temporary copy beside its target.
TEST(BattleSimulationTest, ASaveThatCannotBeWrittenLeavesNoTemporaryFile) {
    test_support::TempDir out;
    test_support::writeRaw(out / "file", "x");
    battlesim::CampaignOptions campaign;
    campaign.packageDir = QV_PACKAGE_DIR;
    campaign.targetStage = 2;
    const struct {
        std::string save;
        const char* says;
    } refused[] = {
        {out.path(), "is a directory"},
        {out / "none/x.json", "does not exist"},
        {out / "file/x.json", "is not a directory"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.save);
        campaign.savePath = c.save;
        const battlesim::CampaignResult played = battlesim::playCampaign(campaign);
        EXPECT_NE(played.error.find(c.says), std::string::npos) << played.error;
        EXPECT_EQ(played.battles, 0);
    }
    // The campaign's last rename is the one onto the save file.
    campaign.savePath = out / "x.json";
    engine::FaultInjectingFileSystem faults;
    int renames = 0;
    {
        const engine::ScopedFileSystem use(faults);
        ASSERT_EQ(battlesim::playCampaign(campaign).error, "");
        renames = faults.calls(engine::FileOp::Rename);
        std::filesystem::remove(campaign.savePath);
        faults.reset();
        faults.failOn(engine::FileOp::Rename, renames);
        const battlesim::CampaignResult played = battlesim::playCampaign(campaign);
        EXPECT_NE(played.error.find("cannot write " + campaign.savePath), std::string::npos) << played.error;
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{out / "file"}) << "no save and no temporary copy";
}

// The command names what is wrong with a file it is given and exits as for any bad argument
// before anything plays; a document that the load check refuses is reported as before.
TEST(BattleSimulationCommand, FileErrorsAreNamedBeforeAnythingPlays) {
    test_support::TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    test_support::writeRaw(dir / "damaged", "{\"t\": 1}");
    test_support::writeRaw(dir / "file", "x");
    // A pipe that blocked the command ends it by the time-out, not the test.
    const std::string battlesim = std::string("timeout 60 '") + QV_BATTLESIM_BINARY + "' ";
    const struct {
        std::string args;
        int status;
        std::string says;
    } cases[] = {
        {"--document '" + dir / "folder" + "'", 2, "is a directory"},
        {"--document '" + dir / "none" + "'", 2, "does not exist"},
        {"--document '" + dir / "pipe" + "'", 2, "is not a regular file"},
        {"--campaign-to 2 --document '" + dir / "pipe" + "'", 2, "is not a regular file"},
        {"--document '" + dir / "damaged" + "'", 1, "the save file " + dir / "damaged" + " was not accepted"},
        {"--campaign-to 2 --save '" + dir / "folder" + "'", 2, "is a directory"},
        {"--campaign-to 2 --save '" + dir / "none/x.json" + "'", 2, "does not exist"},
        {"--campaign-to 2 --save '" + dir / "file/x.json" + "'", 2, "is not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const test_support::CommandResult run = test_support::runCommand(battlesim + c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << "nothing played";
        EXPECT_EQ(run.err.find("campaign:"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(test_support::exists(dir / "folder.tmp"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

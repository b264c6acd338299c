// The replay format: round trip, defaults, the checks on a downloaded replay, the cup window and
// the duel's judgement against a recording and a robot copy.

#include <cmath>

#include "DuelTestKit.h"
#include "WeaponTestKit.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleReplayCtrl.h"
#include "battle/model/CannonModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/model/WeaponModelMgr.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "document/WeaponSaver.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Gzip.h"
#include "managers/ChampionshipMgr.h"

namespace battle_test {
namespace {

// Fixture for the replay tests: the duel set-up plus weapon data. A test puts a download in place,
// lets BattleModelMgr::init take it, and then looks at replay 0 (the player) and replay 1 (the
// opponent).
class BattleReplayTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        loadWeaponData();
    }
    // Looks on disk at the path the test transport uses, so a test can tell whether init has
    // consumed the download or left it lying there.
    bool downloadExists() const { return engine::FileUtils::getInstance().isFileExist(transport_.path); }
};

// Fills a recording with one or more entries of each kind, writes it to text and parses that into
// a second model, so that write and parse have to agree on every field compared below.
TEST_F(BattleReplayTest, ARecordingReadsBackRecordForRecord) {
    BattleReplayModel recording;
    recording.init(DUEL_STAGE, 4, true);
    recording.setName("ace");
    recording.setBattleTime(60);
    // The seed is larger than 32 bits can hold (the unsigned limit is 4294967295), so a narrowing
    // anywhere on the way out or back would change it.
    recording.setRandomSeed(5000000000LL);
    recording.recordWeaponShoot(100, 12.5f);
    recording.recordWeaponShoot(100, -7.25f);  // the same millisecond twice
    recording.recordWeaponShoot(250, 0.1f);
    recording.recordChangeWeapon(3000);
    recording.recordChangeWeapon(9000);
    recording.recordCastSkill(4000, 11, 700, 400);
    recording.recordUseNuclear(5000);
    // A cast with id 0 at the origin, in the same millisecond as the nuclear use, has to survive
    // as an ordinary second cast entry.
    recording.recordCastSkill(5000, 0, 0, 0);
    recording.recordWallHittedRecord(20000, 15);
    recording.recordMonSmallDead(21000, 3);
    recording.recordMonBossDead(50000, 9);
    EXPECT_EQ(recording.getUseNuclearTime(), 5000);

    BattleReplayModel copy;
    ASSERT_TRUE(copy.parse(recording.write())) << copy.getRejectReason();
    EXPECT_EQ(copy.getRandomSeed(), 5000000000LL);
    EXPECT_EQ(copy.getName(), "ace");
    EXPECT_EQ(copy.getBattleTime(), 60);
    EXPECT_EQ(copy.getMapId(), 4);
    EXPECT_EQ(copy.getVersion(), 3);
    ASSERT_EQ(copy.getWeaponShootRecord().size(), 3u);
    EXPECT_EQ(copy.getWeaponShootRecord()[0].ms, 100);
    EXPECT_EQ(copy.getWeaponShootRecord()[1].ms, 100);
    // The angles are compared exactly and not within a tolerance. 0.1f has no exact decimal form
    // of one digit, so the text must carry enough digits to give the same float back.
    EXPECT_EQ(copy.getWeaponShootRecord()[0].angle, 12.5f);
    EXPECT_EQ(copy.getWeaponShootRecord()[1].angle, -7.25f);
    EXPECT_EQ(copy.getWeaponShootRecord()[2].angle, 0.1f);
    EXPECT_EQ(copy.getChangeWeaponRecord(), (std::vector<int>{3000, 9000}));
    ASSERT_EQ(copy.getSkillCastRecord().size(), 2u);
    EXPECT_EQ(copy.getSkillCastRecord()[0].id, 11);
    EXPECT_EQ(copy.getSkillCastRecord()[0].x, 700);
    EXPECT_EQ(copy.getSkillCastRecord()[1].id, 0);
    ASSERT_EQ(copy.getWallHittedRecord().size(), 1u);
    EXPECT_EQ(copy.getWallHittedRecord()[0].value, 15);
    EXPECT_EQ(copy.getMonSmallDeadRecord()[0].value, 3);
    EXPECT_EQ(copy.getMonBossDeadRecord()[0].value, 9);
    // The opponent's goods are bound to document instance 1.
    EXPECT_EQ(GameDataMgr::getInst(1)->getDocument(), copy.getDocument());
}

TEST_F(BattleReplayTest, TheAuthorsAnonymousIdLeavesOnlyAsItsDigest) {
    auto* account = static_cast<AccountSaver*>(GameDataMgr::getInst(0)->getSaver(AccountSaver::NAME));
    const std::string id = account->getAnonymousId();
    ASSERT_FALSE(id.empty());
    BattleReplayModel recording;
    recording.init(DUEL_STAGE, 1, true);
    // A battle time is needed because parse refuses a text without one, and the text is read back
    // below.
    recording.setBattleTime(40);
    const std::string text = recording.write();
    // The search runs over the whole text, so the raw id may not turn up in any member, whatever
    // that member is called.
    EXPECT_EQ(text.find(id), std::string::npos);
    BattleReplayModel copy;
    ASSERT_TRUE(copy.parse(text));
    EXPECT_EQ(copy.getUuid(), BattleReplayModel::uuidDigest(id));
    // The digest has to give the same result for the same id on repeated calls, or two replays by
    // one author could not be matched.
    EXPECT_EQ(BattleReplayModel::uuidDigest(id), BattleReplayModel::uuidDigest(id));
    EXPECT_NE(copy.getUuid(), id);
}

// Records that never happened are still written, as empty objects and not as arrays or missing
// members. The text is only searched here, not parsed, so no battle time is set.
TEST_F(BattleReplayTest, AnEmptyRecordingWritesEmptyRecordObjects) {
    BattleReplayModel recording;
    recording.init(DUEL_STAGE, 1, true);
    const std::string text = recording.write();
    for (const char* member : {"\"shoot\":{}", "\"bow_change\":{}", "\"skill_cast\":{}", "\"wall_behit\":{}",
                               "\"mon_small_dead\":{}", "\"mon_boss_dead\":{}"}) {
        EXPECT_NE(text.find(member), std::string::npos) << member;
    }
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test: "level" comes first and "name" second.
    EXPECT_EQ(text.rfind("{\"level\":1,\"name\":", 0), 0u) << text;
}

TEST_F(BattleReplayTest, MissingMembersTakeTheirDefaults) {
    BattleReplayModel copy;
    // Only "time" is required, so this is close to the smallest text that parses. The cast leaves
    // out "x" to show that defaults also apply inside a record.
    ASSERT_TRUE(copy.parse(R"({"time":50,"bow_change":{"5":100,"1":200},"skill_cast":{"10":{"id":11,"y":5}}})"))
        << copy.getRejectReason();
    EXPECT_EQ(copy.getStageId(), 1);
    EXPECT_EQ(copy.getVersion(), 3);
    EXPECT_EQ(copy.getUserId(), -1);
    EXPECT_EQ(copy.getMapId(), 1);
    EXPECT_EQ(copy.getHeadId(), 1);
    EXPECT_EQ(copy.getRandomSeed(), 0);
    EXPECT_TRUE(copy.getName().empty());
    // Keys of "bow_change" are ignored: the values in document order.
    EXPECT_EQ(copy.getChangeWeaponRecord(), (std::vector<int>{100, 200}));
    ASSERT_EQ(copy.getSkillCastRecord().size(), 1u);
    // A missing coordinate reads as -1, while the one that was given keeps its value of 5.
    EXPECT_EQ(copy.getSkillCastRecord()[0].x, -1);
    EXPECT_EQ(copy.getSkillCastRecord()[0].y, 5);
    EXPECT_TRUE(copy.getWeaponShootRecord().empty());
    // A seed written as a number reads exactly too.
    ASSERT_TRUE(copy.parse(R"({"time":50,"random":4294967297})"));
    EXPECT_EQ(copy.getRandomSeed(), 4294967297LL);
}

// Runs a table of texts that parse must refuse, all against one model that already holds a good
// replay. A refusal has to give a reason and leave the earlier contents in place, so parse may not
// store fields as it goes.
TEST_F(BattleReplayTest, ABadReplayIsRejectedAndChangesNothing) {
    // Most rows are a 50 s replay with one thing wrong, such as a shot at 51001 ms, just past the
    // end. The last row splits the wall damage into two hits of 1500000000: their sum, 3000000000,
    // does not fit a signed 32-bit int, so the total must be kept in something wider to see the
    // wall fall at 47 s.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"time\":50,"},
        {"not an object", "[1,2]"},
        {"no time", "{\"level\":1}"},
        {"negative time", replayText(-5)},
        {"time beyond the stage", replayText(150)},
        {"huge time", replayText(2000000000)},
        {"unknown stage", replayText(50, "", 77)},
        {"a shot after the battle", replayText(50, R"("shoot":{"51001":1})")},
        {"shots out of order", replayText(50, R"("shoot":{"2000":1,"1000":1})")},
        {"a key that is no time", replayText(50, R"("shoot":{"abc":1})")},
        {"an angle out of range", replayText(50, R"("shoot":{"10":1e9})")},
        {"a swap out of order", replayText(50, R"("bow_change":{"0":900,"1":100})")},
        {"a negative wall hit", replayText(50, R"("wall_behit":{"10":-5})")},
        {"a negative monster id", replayText(50, R"("mon_small_dead":{"10":-1})")},
        {"a monster id that is text", replayText(50, R"("mon_boss_dead":{"10":"x"})")},
        {"an unknown skill", replayText(50, R"("skill_cast":{"10":{"id":99,"x":1,"y":1}})")},
        {"a cast point out of range", replayText(50, R"("skill_cast":{"10":{"id":11,"x":1e12,"y":1}})")},
        {"a record object that is a number", replayText(50, R"("wall_behit":5)")},
        {"a saver section that is no object", replayText(50, R"("weapon":[1])")},
        {"a tower in the cannon slot", replayText(50, R"("weapon":{"equipped":{"0":21}})")},
        {"its wall falls long before its end", replayText(50, R"("wall_behit":{"1":2000000000})")},
        {"its wall falls in hits long before its end",
         replayText(50, R"("wall_behit":{"100":1500000000,"47000":1500000000})")},
    };
    BattleReplayModel replay;
    // A wall that falls at the recorded end is what a lost battle looks like.
    ASSERT_TRUE(replay.parse(replayText(40, R"("wall_behit":{"100":5,"39500":2000000000})")));
    // This second good replay is the baseline for the loop: 40 s and one shot. No row of the table
    // has a time of 40, so a partly applied row would show in the checks.
    ASSERT_TRUE(replay.parse(replayText(40, R"("shoot":{"5":3})")));
    for (const auto& c : cases) {
        EXPECT_FALSE(replay.parse(c.text)) << c.what;
        EXPECT_FALSE(replay.getRejectReason().empty()) << c.what;
        EXPECT_EQ(replay.getBattleTime(), 40) << c.what;
        EXPECT_EQ(replay.getWeaponShootRecord().size(), 1u) << c.what;
    }
}

// Whatever is wrong with the download, init must still succeed, seat the robot as the opponent and
// remove the file so that it is not met again.
TEST_F(BattleReplayTest, ABadDownloadIsDeletedAndTheRobotStandsIn) {
    // A long run of spaces packs into very little gzip data but unpacks to 1024 bytes more than
    // MAX_TEXT_BYTES, so the limit has to be applied to the inflated size.
    std::string bomb = engine::compressGzip(std::string(BattleReplayModel::MAX_TEXT_BYTES + 1024, ' '));
    std::string truncated = engine::compressGzip(replayText(30));
    // Half of a valid gzip stream keeps its header but loses its end, so the fault shows up only
    // while inflating.
    truncated.resize(truncated.size() / 2);
    const struct {
        const char* what;
        std::string data;
        // Tells writeDownload whether to compress the data. It is false for rows that are already
        // compressed or that are meant to arrive as plain text.
        bool gzip;
    } cases[] = {
        {"truncated gzip", truncated, false},      {"gzip bomb", bomb, false},
        {"not gzip", replayText(30), false},       {"not JSON", "not json at all", true},
        {"a negative time", replayText(-1), true},
    };
    // A 30 s recording of this stage is worth 1000 cups, so the player's cups match and the cup
    // window cannot be what turns these downloads away.
    setOwnCups(1000);
    for (const auto& c : cases) {
        writeDownload(c.data, c.gzip);
        BattleModelMgr* manager = BattleModelMgr::getInstance();
        ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5)) << c.what;
        EXPECT_FALSE(manager->isOpponentRecorded()) << c.what;
        ASSERT_NE(manager->getReplay(1), nullptr);
        EXPECT_TRUE(manager->getReplay(1)->isRobot()) << c.what;
        EXPECT_FALSE(downloadExists()) << c.what;
        // The manager is a singleton, so the duel is cleared before the next row starts another
        // one.
        manager->clear();
    }
}

// The window includes its edges: against a recording worth 1000 cups, a player with 1020 or 980
// meets it, and one with 1021 or 979 gets the robot.
TEST_F(BattleReplayTest, TheCupWindowKeepsTwentyEitherWay) {
    // A 30 s recording of stage 1 is worth 1000 cups.
    const struct {
        int own;
        bool kept;
    } cases[] = {{1020, true}, {1000, true}, {980, true}, {1021, false}, {979, false}};
    for (const auto& c : cases) {
        setOwnCups(c.own);
        writeDownload(replayText(30));
        BattleModelMgr* manager = BattleModelMgr::getInstance();
        ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
        EXPECT_EQ(manager->isOpponentRecorded(), c.kept) << c.own;
        EXPECT_EQ(manager->getReplay(1)->isRobot(), !c.kept) << c.own;
        // The file goes in both outcomes: an accepted recording is used up just as a refused one
        // is.
        EXPECT_FALSE(downloadExists()) << c.own;
        manager->clear();
    }
}

// The download is for stage 2 while init is asked for DUEL_STAGE. Accepting the recording moves
// the whole duel, including the player's own replay 0, to stage 2; turning it down leaves the
// requested stage.
TEST_F(BattleReplayTest, OnlyAnAcceptedReplayNamesTheStage) {
    BattleModelMgr* manager = BattleModelMgr::getInstance();
    // Taking the cups from the same stage and time as the recording makes the difference zero, so
    // the window is met without a fixed number here.
    setOwnCups(ChampionshipMgr::getInst()->getCup(2, 40));
    writeDownload(replayText(40, "", 2));
    ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
    EXPECT_TRUE(manager->isOpponentRecorded());
    EXPECT_EQ(manager->getStageId(), 2);
    EXPECT_EQ(manager->getReplay(0)->getStageId(), 2);
    manager->clear();
    // Outside the cup window the robot copy plays on the player's own stage.
    setOwnCups(2000);
    writeDownload(replayText(40, "", 2));
    ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
    EXPECT_FALSE(manager->isOpponentRecorded());
    EXPECT_EQ(manager->getStageId(), DUEL_STAGE);
    EXPECT_EQ(manager->getReplay(0)->getStageId(), DUEL_STAGE);
    manager->clear();
    // A negative wall hit makes parse refuse the replay. The stage 2 it names must not leak into
    // the duel even though the text was read.
    writeDownload(replayText(40, R"("wall_behit":{"10":-5})", 2));
    ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
    EXPECT_EQ(manager->getStageId(), DUEL_STAGE);
}

// Battle 0 against a 60 s recording at 1/60 s frames: 59.9 s loses, 60.0 s wins; battle 1 ends in
// the first frame after 61 s.
TEST_F(BattleReplayTest, ASixtySecondRecordingIsMatchedAtSixtySeconds) {
    setOwnCups(1030);
    writeDownload(replayText(60));
    BattleModelMgr* manager = BattleModelMgr::getInstance();
    ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
    ASSERT_TRUE(manager->isOpponentRecorded());
    BattleModel* own = manager->getBattle(0);
    BattleModel* rival = manager->getBattle(1);
    // The player's wall gets enough hp to stand for the full 61 s, so the result depends on time
    // and not on monsters.
    own->getCastle()->setHp(100000000, 100000000);
    const float dt = 1.0f / 60.0f;
    // 3660 frames at 1/60 s are 61 s; frame 3594 is 59.9 s and frame 3600 is 60.0 s.
    for (int frame = 1; frame <= 3660; ++frame) {
        own->update(dt);
        rival->update(dt);
        if (frame == 3594) {
            EXPECT_FALSE(own->isWin()) << "59.9 s";
        }
        if (frame == 3600) {
            // The cast cuts off the fraction, so a battle time that summed up to 59.999 would read
            // as 59 and fail. The clock must not drift below the whole second over 3600 small
            // steps.
            EXPECT_EQ(static_cast<int>(own->getBattleTime()), 60);
            EXPECT_TRUE(own->isWin()) << "60.0 s";
        }
        // Frame 3659 is about 60.98 s, so the rival must still be running one frame before its
        // end.
        if (frame == 3659) {
            EXPECT_FALSE(rival->isFinished());
        }
    }
    EXPECT_TRUE(rival->isFinished());
    EXPECT_FALSE(rival->isWin());
}

// Looking up a missing item must not create it in the opponent's document. The text written after
// the fight is compared with the text of a replay that was parsed and never played.
TEST_F(BattleReplayTest, FightingARecordingLeavesTheGoodsItCarriesAsTheyCame) {
    // The recording names no weapon or skill items: the fight reads their defaults.
    const std::string text = replayText(60);
    std::string expected;
    {
        BattleReplayModel reference;
        ASSERT_TRUE(reference.parse(text)) << reference.getRejectReason();
        expected = reference.write();
    }
    setOwnCups(1030);
    writeDownload(text);
    BattleModelMgr* manager = BattleModelMgr::getInstance();
    ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
    ASSERT_TRUE(manager->isOpponentRecorded());
    // 300 frames of 0.05 s give 15 s of fighting, in which both battles read their weapons and
    // skills.
    for (int frame = 0; frame < 300; ++frame) {
        manager->getBattle(0)->update(0.05f);
        manager->getBattle(1)->update(0.05f);
    }
    EXPECT_EQ(manager->getReplay(1)->write(), expected);
}

// No download is written, so init falls back to the robot. A robot has no recorded time to beat,
// so the result depends on which wall falls first, and a tie goes to the player.
TEST_F(BattleReplayTest, AgainstTheRobotAFallenWallLosesUntilTheRobotFell) {
    BattleModelMgr* manager = BattleModelMgr::getInstance();
    ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
    ASSERT_TRUE(manager->getReplay(1)->isRobot());
    auto* robotPlayer = static_cast<PlayerSaver*>(GameDataMgr::getInst(1)->getSaver(PlayerSaver::NAME));
    EXPECT_TRUE(robotPlayer->getAutoAtk());
    EXPECT_TRUE(robotPlayer->getEnableAutoAtk());
    BattleModel* own = manager->getBattle(0);
    BattleModel* robot = manager->getBattle(1);
    for (int frame = 0; frame < 600; ++frame) {
        own->update(0.05f);
        robot->update(0.05f);
    }
    own->getCastle()->setHp(0, 1000);
    // The robot's wall still stands here, so the player cannot have outlasted it.
    EXPECT_FALSE(own->isWin());
    robot->getCastle()->setHp(0, 1000);
    EXPECT_TRUE(own->isWin());  // both held 30 s
}

TEST_F(BattleReplayTest, TheRobotCastsOnlyWhenTheFieldIsCrowded) {
    BattleModelMgr* manager = BattleModelMgr::getInstance();
    ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
    BattleModel* robot = manager->getBattle(1);
    // The robot's goods sit in document instance 1, and its skill data is looked up by the id of
    // the weapon in slot 0.
    const int weapon = GameDataMgr::getInst(1)->getEquippedWeapon(0);
    SkillDataModel* data = robot->getSkillModelMgr()->getData(weapon);
    ASSERT_NE(data, nullptr);
    // The stock serves as the cast counter: a cast takes one, so 5 to 4 to 3 means two casts.
    data->setNum(5);
    // With a zero duration on the skill, the gap measured below is that of the robot's own timer.
    data->setDuration(0);
    auto crowd = [robot](int count) {
        // The fifth argument is the hp rate. At 1000 the monsters are hard to kill, which keeps
        // the head count where the test put it.
        for (int i = 0; i < count; ++i) robot->getMonsterGenerator()->addMonster(WALKER, 1200, 300, 0, 1000, 1, 0, 0);
    };
    crowd(10);
    robot->update(0.1f);
    EXPECT_EQ(data->getNum(), 5) << "10 monsters: no cast";
    // One more makes 11, so the threshold lies strictly above 10.
    crowd(1);
    robot->update(0.1f);
    EXPECT_EQ(data->getNum(), 4);
    EXPECT_FLOAT_EQ(robot->getReplayCtrl()->getRobotTimer(), 2.0f);
    int frames = 0;
    // The limit of 30 frames ends the loop if the second cast never comes, and the check below
    // then fails instead of hanging.
    while (data->getNum() == 4 && frames < 30) {
        robot->update(0.1f);
        ++frames;
    }
    EXPECT_EQ(data->getNum(), 3);
    EXPECT_GE(frames, 21) << "waits 2 s of crowded frames";
    // The timer of 2.0 runs out after 20 frames of 0.1 s and the cast follows on frame 21; one
    // more frame is allowed for float rounding.
    EXPECT_LE(frames, 22);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// Fixture for playing a recording back in battle 1. Tests advance that battle by hand in small
// steps and compare its state with the record times, which are in milliseconds.
class PlaybackTest : public BattleReplayTest {
protected:
    // The duel against a 60 s recording with these records; battle 1 is returned.
    BattleModel& opponentWith(const std::string& records) {
        setOwnCups(1030);
        writeDownload(replayText(60, records));
        BattleModelMgr* manager = BattleModelMgr::getInstance();
        EXPECT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
        EXPECT_TRUE(manager->isOpponentRecorded());
        return *manager->getBattle(1);
    }
    // Adds one monster and returns the last in the list, which is the new one. The manager owns
    // it, so the pointer must not be used once a later update has dropped that monster.
    static MonsterModel* spawnIn(BattleModel& battle, float x) {
        battle.getMonsterGenerator()->addMonster(WALKER, x, 300, 0, 1, 1, 0, 0);
        return battle.getMonsterModelMgr()->getMonsters().back().get();
    }
};

TEST_F(PlaybackTest, ShotsOfOneMillisecondFireInTheSameFirstFrame) {
    // The key "0" appears twice on purpose: both entries must be kept in document order, so the
    // reader may not merge equal keys.
    BattleModel& rival = opponentWith(R"("shoot":{"0":10,"0":-20,"40":5})");
    CannonModel* cannon = rival.getWeaponModelMgr()->getCannon(0);
    ASSERT_NE(cannon, nullptr);
    rival.update(0.01f);
    // Both shots at 0 ms are played in this 10 ms frame, and the later one, -20, sets the final
    // angle.
    EXPECT_FLOAT_EQ(cannon->getAngle(), -20);
    rival.update(0.03f);  // 40 ms: not after 40
    EXPECT_FLOAT_EQ(cannon->getAngle(), -20);
    // The clock reaches 50 ms, which is past 40, so the third shot is now due.
    rival.update(0.01f);
    EXPECT_FLOAT_EQ(cannon->getAngle(), 5);
}

TEST_F(PlaybackTest, OnlyRecordedDeathsKillAndAGoneMonsterDoesNotBlockItsList) {
    // Ids 1 and 2 exist; 2 goes before its record; 3 comes later.
    BattleModel& rival = opponentWith(R"("mon_small_dead":{"100":2,"200":1,"300":3})");
    MonsterModel* first = spawnIn(rival, 1200);
    MonsterModel* second = spawnIn(rival, 1210);
    ASSERT_EQ(first->getSeqId(), 1);
    // Far more damage than the monster has hp. Playback leaves deaths to the records, so the
    // monster stays alive until record 200 names it.
    first->beHit(100000, false);
    EXPECT_FALSE(first->isDead()) << "hp 0 is no death against a recording";
    // Monster 2 is removed before its record at 100 ms comes up, so that record will find nobody
    // to kill.
    second->die(true);
    rival.update(0.05f);  // the manager drops the second
    ASSERT_EQ(rival.getMonsterModelMgr()->findMonsterById(2), nullptr);
    for (int i = 0; i < 4; ++i) rival.update(0.05f);  // 250 ms
    EXPECT_EQ(rival.getMonsterModelMgr()->findMonsterById(1), nullptr) << "record 1 was not blocked by record 2";
    for (int i = 0; i < 4; ++i) rival.update(0.05f);  // 450 ms: id 3 has not spawned, its record waits
    MonsterModel* third = spawnIn(rival, 1200);
    ASSERT_EQ(third->getSeqId(), 3);
    // The record for id 3 was due at 300 ms and is still held at 500 ms, so it applies as soon as
    // the monster exists.
    rival.update(0.05f);
    EXPECT_TRUE(third->isDead());
}

// Id 99999 has never spawned, so its record waits as if the monster were still to come, unlike
// that of a monster that has already gone. The wait has a limit, after which the record is dropped
// and the list moves on.
TEST_F(PlaybackTest, AForgedDeathOfAMonsterThatNeverComesHoldsBackTheOthersOnlyBriefly) {
    BattleModel& rival = opponentWith(R"("mon_small_dead":{"100":99999,"200":1})");
    MonsterModel* first = spawnIn(rival, 1200);
    ASSERT_EQ(first->getSeqId(), 1);
    for (int i = 0; i < 10; ++i) rival.update(0.05f);  // 500 ms: the forged record still waits
    EXPECT_FALSE(first->isDead());
    for (int i = 0; i < 40; ++i) rival.update(0.05f);  // 2.5 s: dropped, and the next death follows
    EXPECT_EQ(rival.getMonsterModelMgr()->findMonsterById(1), nullptr);
}

// Both records fall due within 600 ms. The wall hit is applied as recorded, while the cast is
// skipped because the skill has no stock.
TEST_F(PlaybackTest, TheWallLosesOnlyTheRecordedHitsAndAnUnreadyCastIsDropped) {
    BattleModel& rival = opponentWith(R"("skill_cast":{"100":{"id":11,"x":700,"y":400}},"wall_behit":{"500":30})");
    CastleModel* wall = rival.getCastle();
    const int full = wall->getHp();
    wall->beHit(50, 100, 300, 1);
    EXPECT_EQ(wall->getHp(), full) << "a monster's blow on the opponent's wall is ignored";
    SkillDataModel* grenade = rival.getSkillModelMgr()->getData(11);
    ASSERT_NE(grenade, nullptr);
    // With no stock left the cast at 100 ms cannot be made. It must leave no skill model behind
    // and must not hold up the wall record at 500 ms.
    grenade->setNum(0);
    for (int i = 0; i < 12; ++i) rival.update(0.05f);
    EXPECT_TRUE(rival.getSkillModelMgr()->getModels().empty());
    EXPECT_EQ(wall->getHp(), full - 30);
}

// The local battle's recording and its upload gate.
TEST_F(BattleReplayTest, TheUploadNeedsACastThirtyOneShotsAndATimeBelowTheLimit) {
    const struct {
        int shots;
        int casts;
        float seconds;
        bool uploaded;
    } cases[] = {{31, 1, 60, true}, {30, 1, 60, false}, {31, 0, 60, false}, {31, 1, 150, false}};
    for (const auto& c : cases) {
        // The transport lives through the whole test, so uploads of an earlier row would be
        // counted again without this.
        transport_.uploads.clear();
        BattleModelMgr* manager = BattleModelMgr::getInstance();
        ASSERT_TRUE(manager->init(StageMode::CHAMPIONSHIP, DUEL_STAGE, 5));
        BattleModel* own = manager->getBattle(0);
        BattleReplayModel* recording = manager->getReplay(0);
        ASSERT_TRUE(recording->isRecording());
        // Shots are entered straight into the recording at 0, 1, 2 ms and so on, which keeps them
        // in the rising order that parse demands.
        for (int i = 0; i < c.shots; ++i) recording->recordWeaponShoot(i, 0);
        for (int i = 0; i < c.casts; ++i) recording->recordCastSkill(5, 11, 1, 1);
        // No monster reaches the wall: a recording whose wall fell long before its end is refused.
        const int frames = static_cast<int>(c.seconds * 20);
        for (int i = 0; i < frames; ++i) {
            own->update(0.05f);
            own->getMonsterModelMgr()->clear();
        }
        // The wall is brought down after the last frame, so the battle ends at the wanted time,
        // and proccessResult then decides on the upload.
        own->getCastle()->setHp(0, 100000000);
        own->proccessResult();
        ASSERT_EQ(transport_.uploads.size(), c.uploaded ? 1u : 0u) << c.shots << " " << c.casts << " " << c.seconds;
        if (c.uploaded) {
            EXPECT_EQ(recording->getBattleTime(), static_cast<int>(c.seconds));
            EXPECT_EQ(recording->getRandomSeed(), 5);
            EXPECT_TRUE(engine::isGzipFile(transport_.uploads[0]));
            BattleReplayModel back;
            // Both size limits are 2^22 bytes, or 4 MiB. The uploaded file is unpacked and parsed,
            // so the game's own recordings have to pass the same checks as a download.
            const auto text = engine::inflateGzipFile(transport_.uploads[0], 1u << 22, 1u << 22);
            ASSERT_TRUE(text.has_value());
            EXPECT_TRUE(back.parse(*text)) << back.getRejectReason();
        }
        manager->clear();
    }
}

}  // namespace
}  // namespace battle_test

// The championship against the loopback server: match outcomes and the download path, the
// recording download and the gzip upload, the season with its cup commit, the reward of the
// season that ended and the season ranking.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/util/EventDef.h"
#include "base/util/FileHelper.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleReplayFile.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BattleServices.h"
#include "battle/model/MissionPk.h"
#include "config/BattleInfoConfig.h"
#include "config/BattleSeasonRewardConfig.h"
#include "config/ConfigsManager.h"
#include "document/AccountSaver.h"
#include "document/ChampionshipSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "engine/io/Gzip.h"
#include "engine/json/JsonReader.h"
#include "managers/ManagerDocs.h"
#include "net/ChampionshipService.h"
#include "tests/net/loopback/ServiceTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TestClocks.h"

namespace {

namespace fs = std::filesystem;
using service_kit::kService;

const std::string kMatchPath = kService + "matchbattle.php";
const std::string kUploadPath = kService + "uploadbattle.php";
const std::string kSeasonPath = kService + "zombie/seasontime.php";
const std::string kCommitPath = kService + "zombie/seasonscore.php";
const std::string kLastRankPath = kService + "zombie/seasonlastrank.php";
const std::string kRankPath = kService + "zombie/seasonrank.php";
// The recorder adds ":data" to the name of an event with non-null data. A match that was answered
// is therefore told from one that failed by comparing with these two strings.
const std::string kMatched = std::string(EventDef::CHAMPIONSHIP_Match) + ":data";
const std::string kFailed = EventDef::CHAMPIONSHIP_Match;

// Player 502 asks for matches and, where a recording is needed, player 501 uploads it first. Both
// roles run through the one shared service, so the tests switch the user id between the steps.
class ChampionshipTest : public ::testing::Test {
protected:
    ChampionshipTest() {
        // Scripts and received requests of an earlier test must be gone before this one counts its
        // own.
        loopback::server().reset();
        // Championship stage 1, worth about no cups at 30 s: within the window of a new player.
        config.load<BattleInfoConfig>(
            R"([{"battle_lv":1,"start_cup":0,"base_time":30,"lv_up_time":120,"fix_param":10,"min_cup":5,)"
            R"("max_cup":30,"hp_rate":2,"hp_growth_sec":0.02,"hp_growth_final":1,"attack_rate":1.5,)"
            R"("zombie_sec":250,"formation_amount":2,"mission":11}])");
        setUser(502);
        // Keeps the download path as a listener would read it while the match event is being
        // posted. A path settled only after the event would look right at the end of a test but be
        // wrong for the screen that reacts to it.
        events.onEvent = [this](engine::EventCustom* e) {
            if (e->getEventName() == EventDef::CHAMPIONSHIP_Match) pathsAtEvent.push_back(service->getDownloadPath());
        };
    }
    // Stores the id first and then initialises the service again, so that one shared service can
    // play both the uploading and the matching player.
    void setUser(int id) {
        saverOf<AccountSaver>()->setServerUserId(id);
        service->init();
    }
    void match() {
        // Waits for one event more than before instead of for a non-empty list, because several
        // matches may run in one test without clearing the recorder. A failed ASSERT here leaves
        // this helper only; the calling test goes on.
        const size_t before = events.seen.size();
        service->matchReplay();
        ASSERT_TRUE(loopback::pumpUntil([&] { return events.seen.size() > before; }));
    }
    // A recording of the player named `name`.
    static std::unique_ptr<BattleReplayModel> recordingOf(const std::string& name) {
        auto recording = std::make_unique<BattleReplayModel>();
        recording->init(1, 4, true);
        recording->setName(name);
        recording->setBattleTime(30);
        // One recorded shot gives the file some battle content besides its header values.
        recording->recordWeaponShoot(100, 12.5f);
        return recording;
    }
    // The battle side writes the recording and hands it over, as another player; waits until
    // the server has it.
    void uploadAs(int userId, const BattleReplayModel& recording) {
        setUser(userId);
        const size_t before = service_kit::posts(kUploadPath).size();
        ASSERT_TRUE(BattleReplayFile::upload(recording));
        ASSERT_TRUE(loopback::pumpUntil([&] { return service_kit::posts(kUploadPath).size() > before; }));
        // The post shows up on the server before the client has finished with it. The sent file is
        // deleted after the transfer, so an empty folder is the sign that the upload is over and
        // the user may be switched back.
        const std::string sending = FileHelper::getWritablePath() + ChampionshipService::UPLOADING_FOLDER;
        ASSERT_TRUE(loopback::pumpUntil([&] { return fs::is_empty(sending); }));
        setUser(502);
    }
    // Where a downloaded recording lies until a battle reads it. The service reports this same
    // path when a match came with a recording.
    std::string battleTmp() const { return FileHelper::getWritablePath() + ChampionshipService::DOWNLOAD_NAME; }

    test_support::ConfigFixture config;
    test_support::DocumentFixture doc;
    service_kit::DataEvents events{
        {EventDef::CHAMPIONSHIP_Match, EventDef::CHAMPIONSHIP_CommitCup, EventDef::CHAMPIONSHIP_RankLoad}};
    std::vector<std::string> pathsAtEvent;
    ChampionshipService* service = ChampionshipService::getInst();
};

// Whatever the reply, a match without a usable recording must end in one event and the NO_REPLAY
// path, from which the battle side builds a robot. An answered request posts 1 even if the answer
// is an HTML page; the dropped connection posts 0.
TEST_F(ChampionshipTest, MatchRepliesWithoutARecordingFightARobot) {
    struct Case {
        const char* name;
        const char* mode;
        const char* body;
        const char* event;
        const char* battleId;  // after the reply; nullptr: unchanged
        // Compared only where `battleId` is given. The refusal sets it through "need":true and its
        // id "77" is stored, yet no recording is fetched for it.
        bool newRandom;
    } cases[] = {
        {"errorcode 0 without a battle id", "canned", R"({"errorcode":0,"battleid":""})", "1", "", false},
        {"a refusal with a battle id", "canned", R"({"errorcode":3,"battleid":"77","need":true})", "1", "77", true},
        {"an empty object", "canned", "{}", "1", nullptr, true},
        {"an HTML page", "invalid", "", "1", nullptr, true},
        {"dropped", "drop", "", "0", nullptr, true},
    };
    // The order of the cases matters: a dropped request leaves the path alone, so the NO_REPLAY
    // expected in the last round is the value settled by the round before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.seen.clear();
        events.words.clear();
        pathsAtEvent.clear();
        loopback::server().script(kMatchPath, c.mode, c.body);
        match();
        ASSERT_EQ(events.seen.size(), 1u);
        EXPECT_EQ(events.words[0], std::string(c.event) == "1" ? 1u : 0u);  // the value itself
        // Failures leave the path as it was; the rest settle it before the event.
        EXPECT_EQ(service->getDownloadPath(), ChampionshipService::NO_REPLAY);
        EXPECT_EQ(pathsAtEvent[0], ChampionshipService::NO_REPLAY);
        if (c.battleId != nullptr) {
            EXPECT_EQ(service->getBattleId(), c.battleId);
            EXPECT_EQ(service->isNewRandom(), c.newRandom);
        }
    }
    const auto sent = service_kit::posts(kMatchPath);
    ASSERT_FALSE(sent.empty());
    // The exact list of fields, in the order they are sent; an added or renamed field shows up
    // here.
    EXPECT_EQ(service_kit::keys(sent[0]), (std::vector<std::string>{"game", "userid", "version", "time"}));
    EXPECT_EQ(service_kit::value(sent[0], "userid"), "502");
    EXPECT_EQ(service_kit::value(sent[0], "version"), "3");
    EXPECT_EQ(service_kit::value(sent[0], "time"), "30");
}

// Follows one recording all the way: uploaded by 501, stored by the server as "501_1", matched and
// downloaded by 502, then read and deleted by the battle side.
TEST_F(ChampionshipTest, AnUploadedRecordingIsMatchedDownloadedAndFought) {
    const auto recording = recordingOf("ace");
    uploadAs(501, *recording);
    EXPECT_FALSE(fs::exists(service->getUploadPath()));  // the request layer deleted it
    // The raw bytes are kept for the comparison after the download. Reading the same file as a
    // recording shows besides that what arrived is complete and carries the right name.
    const std::string stored = test_support::readRaw(loopback::server().filesDir() + "battle/501_1");
    BattleReplayModel uploaded;
    ASSERT_TRUE(BattleReplayFile::read(loopback::server().filesDir() + "battle/501_1", uploaded));
    EXPECT_EQ(uploaded.getName(), "ace");
    // A robot match first, then the match that finds the recording resets the path.
    loopback::server().script(kMatchPath, "canned", R"({"errorcode":1})");
    match();
    ASSERT_EQ(service->getDownloadPath(), ChampionshipService::NO_REPLAY);
    match();
    EXPECT_EQ(events.seen.back(), kMatched);
    EXPECT_EQ(service->getBattleId(), "501_1");
    EXPECT_EQ(service->getDownloadPath(), battleTmp());
    // The path must already point to the file when the event is posted, since a listener may start
    // the battle from it.
    EXPECT_EQ(pathsAtEvent.back(), battleTmp());
    // The downloaded file must equal the server's copy byte for byte.
    EXPECT_EQ(test_support::readRaw(battleTmp()), stored);

    // The battle side finds it through the registered transport, fights it and deletes it.
    EXPECT_EQ(BattleServices::downloadPath(), battleTmp());
    BattleModelMgr* battles = BattleModelMgr::getInstance();
    // The battle manager is not handed the path; it asks BattleServices for it, which the check
    // above tied to this service. The file is gone afterwards, so one download serves one fight.
    battles->initReplay(1);
    EXPECT_TRUE(battles->isOpponentRecorded());
    EXPECT_FALSE(fs::exists(battleTmp()));
    // The manager is shared by the whole process, so its battles are released before the next
    // match and before other tests run.
    battles->clear();
    // After a match without a recording the robot stands in.
    loopback::server().script(kMatchPath, "canned", R"({"errorcode":1})");
    match();
    battles->initReplay(1);
    EXPECT_FALSE(battles->isOpponentRecorded());
    battles->clear();
}

// One upload runs at a time and one recording at most waits behind it. "first" is on its way when
// "second" takes the waiting place, and "third" then replaces it, so two posts are made for three
// recordings.
TEST_F(ChampionshipTest, RecordingsHandedOverDuringAnUploadFollowIt) {
    // The first upload is slow; two more recordings arrive meanwhile, the last one replacing the second.
    loopback::server().script(kUploadPath, "slow", "", 0.5);
    setUser(501);
    ASSERT_TRUE(BattleReplayFile::upload(*recordingOf("first")));
    ASSERT_TRUE(BattleReplayFile::upload(*recordingOf("second")));
    ASSERT_TRUE(BattleReplayFile::upload(*recordingOf("third")));
    // Two is the final number. If "second" had been queued as well, a third file would exist and
    // "501_2" would hold the wrong name.
    ASSERT_TRUE(loopback::pumpUntil([&] { return service_kit::posts(kUploadPath).size() == 2; }));
    // Each sent file is deleted after its transfer.
    const std::string sending = FileHelper::getWritablePath() + ChampionshipService::UPLOADING_FOLDER;
    EXPECT_TRUE(loopback::pumpUntil([&] { return fs::is_empty(sending); }));
    // Nothing waits any more: the recording left at the upload path was moved on when the first
    // transfer ended.
    EXPECT_FALSE(fs::exists(service->getUploadPath()));
    // Reads a file stored by the server and returns the player name in it, which tells the three
    // recordings apart.
    auto names = [&](const std::string& id) {
        BattleReplayModel read;
        EXPECT_TRUE(BattleReplayFile::read(loopback::server().filesDir() + "battle/" + id, read));
        return read.getName();
    };
    // The server numbers the uploads of a user, so the ids show the order of arrival: "first"
    // became 1 and "third" became 2.
    EXPECT_EQ(names("501_1"), "first");
    EXPECT_EQ(names("501_2"), "third");
    setUser(502);
}

// Two kinds of failure are kept apart. A transfer that completed with unusable content still
// counts as a match, against a robot. A transfer that broke off or grew too large is a failed
// match, and the path keeps naming a file that does not exist.
TEST_F(ChampionshipTest, ADownloadThatIsNoRecordingIsRefused) {
    uploadAs(501, *recordingOf("ace"));
    struct Case {
        const char* name;
        const char* mode;
        // A std::string, because one case needs a body of MAX_RECORDING_BYTES + 1 characters, a
        // single byte over the cap.
        std::string body;
        const char* event;
        std::string path;
    } cases[] = {
        {"not gzip", "canned", "plain text", "1", ChampionshipService::NO_REPLAY},
        {"gzip that is no recording", "gzip", "{\"not\":\"a recording\"", "1", ChampionshipService::NO_REPLAY},
        {"a 404 page", "404", "", "1", ChampionshipService::NO_REPLAY},
        {"over the size cap", "canned", std::string(ChampionshipService::MAX_RECORDING_BYTES + 1, 'x'), "0",
         battleTmp()},
        {"dropped", "drop", "", "0", battleTmp()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripts the download, not the match request: the match reply stays the server's own and
        // names "501_1", so each case fails at the second step.
        loopback::server().script("/j1/battle/501_1", c.mode, c.body);
        match();
        EXPECT_EQ(events.seen.back(), std::string(c.event) == "1" ? kMatched : kFailed);
        EXPECT_EQ(service->getDownloadPath(), c.path);
        // Neither the finished file nor the partial ".tmp" one may stay behind, or a later battle
        // could pick up the remains of a refused download.
        EXPECT_FALSE(fs::exists(battleTmp()));
        EXPECT_FALSE(fs::exists(battleTmp() + ".tmp"));
    }
}

// The battle id comes from the server's reply and ends up in a URL. Its slashes must be escaped,
// so that the id remains one segment below "/j1/battle/" and cannot lead to another address.
TEST_F(ChampionshipTest, ABattleIdStaysInsideItsPathSegment) {
    loopback::server().script(kMatchPath, "canned", R"({"errorcode":0,"battleid":"../../commonserver/service/p.php"})");
    match();
    // The match request is answered before the download starts, so the last request received is
    // the GET under test. The list is held in a local variable because `get` refers into it.
    const engine::JsonNode received = loopback::server().requests();
    const engine::JsonNode& get = received.at(received.size() - 1);
    EXPECT_EQ(get.find("method")->text(), "GET");
    // The dots stay as they are, since this id is more than "." or ".."; without a real slash
    // after them they do not climb a directory.
    EXPECT_EQ(get.find("path")->text(), "/j1/battle/..%2F..%2Fcommonserver%2Fservice%2Fp.php");
    EXPECT_EQ(events.seen.back(), kMatched);  // the 404 page is no recording: a robot
    EXPECT_EQ(service->getDownloadPath(), ChampionshipService::NO_REPLAY);
}

// ---- the season ----

// The season reply with `left` seconds of the season left on the corrected clock.
std::string seasonReply(int left, int season = 3, int changeflag = 0) {
    const int64_t current = 1800000000;
    return "{\"curtime\":" + std::to_string(current) + ",\"endtime\":" + std::to_string(current + left - 11) +
           ",\"changeflag\":" + std::to_string(changeflag) + ",\"season\":" + std::to_string(season) + "}";
}

// Starts with 5 cups and season 2 saved, while seasonReply() announces season 3 by default. So a
// saved season has ended and its reward is still to be settled.
class ChampionshipSeasonTest : public ChampionshipTest {
protected:
    ChampionshipSeasonTest() {
        champion()->setCup(5);
        champion()->setSeasonId(2);
        // The service outlives the tests; without the reset, a ranking loaded by an earlier one
        // could count as fresh and no request would go out.
        service->loadRankRequestReset();
    }
    static ChampionshipSaver* champion() { return saverOf<ChampionshipSaver>(); }
    // Asks for the season with a canned reply and waits until every request it led to is answered.
    void season(const std::string& reply) {
        // Events of an earlier call are dropped, so that `seen` holds what this season reply led
        // to.
        events.seen.clear();
        loopback::server().script(kSeasonPath, "canned", reply);
        service->requestSeasonInfo();
        // Two waits for two rounds of requests: the first covers the season reply, the second
        // covers the commit and ranking requests that this reply sets off.
        service_kit::barrier();
        service_kit::barrier();
    }

    // The device is 100000000 s behind the server time in seasonReply(), so a duration computed
    // from the uncorrected clock would be far off.
    test_support::DeviceClock device{1700000000};
};

TEST_F(ChampionshipSeasonTest, CupsAreCommittedFromTheSeasonEndingTimeOn) {
    // One second more than the limit. The ranking is loaded, but neither the cups nor the question
    // for the last rank goes out, and the saved season stays 2.
    season(seasonReply(ChampionshipService::SEASON_ENDING_TIME + 1));
    EXPECT_EQ(service->getSeasonLeftDuration(), ChampionshipService::SEASON_ENDING_TIME + 1);
    EXPECT_TRUE(service_kit::posts(kCommitPath).empty());
    EXPECT_TRUE(service_kit::posts(kLastRankPath).empty());
    EXPECT_EQ(service_kit::posts(kRankPath).size(), 1u);
    EXPECT_EQ(champion()->getSeasonId(), 2);

    loopback::server().reset();
    // Exactly at the limit the same reply leads to all three requests: the commit, the last rank
    // and the ranking.
    season(seasonReply(ChampionshipService::SEASON_ENDING_TIME));
    EXPECT_EQ(service->getSeasonId(), 3);
    const auto commits = service_kit::posts(kCommitPath);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(service_kit::keys(commits[0]),
              (std::vector<std::string>{"game", "userid", "score", "cversion", "verify"}));
    EXPECT_EQ(service_kit::value(commits[0], "userid"), "502");
    EXPECT_EQ(service_kit::value(commits[0], "score"), "5");
    EXPECT_EQ(service_kit::posts(kLastRankPath).size(), 1u);
    EXPECT_EQ(service_kit::posts(kRankPath).size(), 1u);
    // The server's default last-rank reply settles the season.
    EXPECT_EQ(champion()->getSeasonId(), 3);
    // The commit event comes before the ranking event, both with data.
    EXPECT_EQ(events.seen, (std::vector<std::string>{std::string(EventDef::CHAMPIONSHIP_CommitCup) + ":data",
                                                     std::string(EventDef::CHAMPIONSHIP_RankLoad) + ":data"}));
}

// The cups through the three commits: 5 + 4 = 9 is sent and lost, so 5 and 4 stay apart. The
// refusal brings the server's count of 20, which replaces the 5 but leaves the 4 pending. The last
// commit sends 20 + 4 = 24 and is accepted.
TEST_F(ChampionshipSeasonTest, ABattleEarlyInTheSeasonIsCommittedAndKeptUntilAccepted) {
    service->keepCupChange(4);
    loopback::server().script(kCommitPath, "drop");
    // With 5000 s beyond the ending time the pending change is the only reason to commit.
    season(seasonReply(ChampionshipService::SEASON_ENDING_TIME + 5000));
    EXPECT_EQ(service_kit::value(service_kit::posts(kCommitPath).at(0), "score"), "9");
    EXPECT_EQ(events.seen.front(), EventDef::CHAMPIONSHIP_CommitCup);  // null: not answered
    EXPECT_EQ(service->getPendingCupChange(), 4);
    EXPECT_EQ(champion()->getCup(), 5);

    // A refusal still carries the server's own count. It replaces the local cups, while the duel's
    // change has to wait for an accepted commit.
    loopback::server().script(kCommitPath, "canned", R"({"errorcode":1,"score":20})");
    season(seasonReply(ChampionshipService::SEASON_ENDING_TIME + 5000));
    EXPECT_TRUE(service->getCommitCupErrorCode());
    EXPECT_EQ(champion()->getCup(), 20);
    EXPECT_EQ(service->getPendingCupChange(), 4);

    season(seasonReply(ChampionshipService::SEASON_ENDING_TIME + 5000));
    EXPECT_EQ(service_kit::value(service_kit::posts(kCommitPath).back(), "score"), "24");
    EXPECT_FALSE(service->getCommitCupErrorCode());
    EXPECT_EQ(champion()->getCup(), 24);  // the server echoes what it was sent
    EXPECT_EQ(service->getPendingCupChange(), 0);

    // Nothing pending and more than the ending time left: no commit.
    loopback::server().reset();
    season(seasonReply(ChampionshipService::SEASON_ENDING_TIME + 5000));
    EXPECT_TRUE(service_kit::posts(kCommitPath).empty());
}

// Errorcode 0 alone does not settle a commit: without a score there is no confirmed count, so both
// the 5 cups and the 2 pending ones remain for the next attempt.
TEST_F(ChampionshipSeasonTest, ACommitReplyWithoutScoreKeepsTheCups) {
    service->keepCupChange(2);
    loopback::server().script(kCommitPath, "canned", R"({"errorcode":0})");
    season(seasonReply(100));
    EXPECT_EQ(champion()->getCup(), 5);
    EXPECT_EQ(service->getPendingCupChange(), 2);
}

// Screens wait for the commit event and the ranking event. If the season reply cannot be used,
// neither request is made, so both events must be posted with null data instead or the screens
// would wait on.
TEST_F(ChampionshipSeasonTest, UnusableSeasonRepliesStillAnswerTheWaitingScreens) {
    struct Case {
        const char* name;
        const char* mode;
        std::string body;
    } cases[] = {
        {"an HTML page", "invalid", ""},
        {"the season is changing", "canned", seasonReply(100, 3, 1)},
        {"dropped", "drop", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loopback::server().reset();
        events.seen.clear();
        loopback::server().script(kSeasonPath, c.mode, c.body);
        service->requestSeasonInfo();
        // Exactly two events: one for each kind of waiting screen.
        ASSERT_TRUE(loopback::pumpUntil([&] { return events.seen.size() == 2; }));
        EXPECT_EQ(events.seen,
                  (std::vector<std::string>{EventDef::CHAMPIONSHIP_CommitCup, EventDef::CHAMPIONSHIP_RankLoad}));
        // Gives a follow-up request time to arrive before the empty lists are checked.
        service_kit::barrier();
        EXPECT_TRUE(service_kit::posts(kCommitPath).empty());
        EXPECT_TRUE(service_kit::posts(kRankPath).empty());
    }
}

// Saved season 0 means that no season was played before. There is no ended season to reward, so
// season 8 is taken over without asking for a last rank, while the 5 cups are committed as usual.
TEST_F(ChampionshipSeasonTest, ThePlayersFirstSeasonIsAdoptedAtOnce) {
    champion()->setSeasonId(0);
    season(seasonReply(100, 8));
    EXPECT_EQ(champion()->getSeasonId(), 8);
    EXPECT_TRUE(service_kit::posts(kLastRankPath).empty());
    EXPECT_EQ(service_kit::posts(kCommitPath).size(), 1u);
}

// The mail needs a rank and a last season equal to the saved one. Rank 3 of season 7 gives a mail
// when 7 is saved and none when 6 is. Whether or not there was a mail, an accepted answer moves
// the saved season on to 9.
TEST_F(ChampionshipSeasonTest, TheRewardOfTheEndedSeasonIsMailed) {
    test_support::ConfigFixture config;
    config.load<BattleSeasonRewardConfig>(
        R"([{"season_id":1,"rank":10,"item1":100,"num1":300,"item2":0,"num2":0,"item3":0,"num3":0,"item4":0,"num4":0}])");
    struct Case {
        const char* name;
        int savedSeason;
        const char* reply;
        size_t mails;
        int seasonAfter;
    } cases[] = {
        {"rank 3 of the saved season", 7, R"({"errorcode":0,"lastrank":3,"lastseason":7})", 1, 9},
        {"another season", 6, R"({"errorcode":0,"lastrank":3,"lastseason":7})", 0, 9},
        {"no rank", 7, R"({"errorcode":0,"lastrank":-1,"lastseason":7})", 0, 9},
        // Left to be settled by the next season reply.
        {"refused", 7, R"({"errorcode":2,"lastrank":3,"lastseason":7})", 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that the mails counted below come from this round. It
        // knows no user, hence the setUser() that follows.
        test_support::DocumentFixture fresh;
        setUser(502);
        champion()->setSeasonId(c.savedSeason);
        loopback::server().script(kLastRankPath, "canned", c.reply);
        season(seasonReply(100, 9));
        const auto& mails = saverOf<MailSaver>()->getItems();
        // ASSERT and not EXPECT, because the lines below read the first mail.
        ASSERT_EQ(mails.size(), c.mails);
        if (c.mails == 1) {
            EXPECT_EQ(mails[0]->getTypeId(), ChampionshipService::SEASON_REWARD_MAIL);
            EXPECT_EQ(mails[0]->getParam(), 3);
        }
        EXPECT_EQ(champion()->getSeasonId(), c.seasonAfter);
        if (c.seasonAfter == 9) {
            // The season must also be in the saved file. If it were changed in memory alone, a
            // restart would find the old season and could settle it a second time.
            EXPECT_NE(fresh.savedText().find("\"season_id\":9"), std::string::npos);
        }
    }
}

TEST_F(ChampionshipSeasonTest, TheRankingIsLoadedSortedAndKeptWhileFresh) {
    // With cups the list is not reused, so the check for a fresh ranking further down needs a
    // player without any.
    champion()->setCup(0);
    loopback::server().script(kRankPath, "canned",
                              R"({"me":{"score":12,"rank":3},"rank":[{"userid":9,"rank":3,"score":1},)"
                              R"({"userid":502,"rank":-1},{"userid":7,"rank":1,"name":"Ada","icon":4},)"
                              R"({"userid":8,"rank":-1},{"userid":502,"rank":2,"score":12}]})");
    // 1 means that a request was sent, 0 that the lists already held were used.
    EXPECT_EQ(service->loadRankRequest(), 1);
    ASSERT_TRUE(loopback::pumpUntil([&] { return service->isRankLoadFinished(); }));
    EXPECT_TRUE(service->isRankLoaded());
    std::vector<int> ranks;
    for (const auto& row : service->getGlobalList()) ranks.push_back(row->rank);
    // The rows arrive as 3, -1, 1, -1, 2. Ranked rows are sorted upwards and those with -1 go to
    // the end, which a plain sort by number would put first.
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, -1, -1}));
    EXPECT_EQ(service->getGlobalList()[0]->name, "Ada");
    EXPECT_EQ(service->getGlobalList()[0]->icon, 4);
    EXPECT_EQ(service->getGlobalList()[0]->rankType, RankItemData::TYPE_CHAMPIONSHIP);
    // Player 502 has two rows, with ranks -1 and 2, and the later one counts. The separate "me"
    // entry is kept as sent, so its rank 3 may differ from the list.
    EXPECT_EQ(service->getLastGlobalRank(), 2);  // the last row of the player
    EXPECT_EQ(service->getMeRank().rank, 3);
    EXPECT_EQ(service->getMeRank().score, 12);
    // The "me" entry has no user id, so the service fills in its own.
    EXPECT_EQ(service->getMeRank().userId, 502);
    // No cups and loaded within 299 s: answered from the lists at once.
    events.seen.clear();
    device.advanceSeconds(299);
    EXPECT_EQ(service->loadRankRequest(), 0);
    EXPECT_EQ(events.seen, std::vector<std::string>{std::string(EventDef::CHAMPIONSHIP_RankLoad) + ":data"});
    // 300 s after the load the list is no longer fresh. The two posts counted below are the first
    // load and this one; the answer at 299 s sent nothing.
    device.advanceSeconds(1);
    EXPECT_EQ(service->loadRankRequest(), 1);
    service_kit::barrier();
    const auto sent = service_kit::posts(kRankPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(service_kit::keys(sent[1]), (std::vector<std::string>{"game", "userid", "score", "cversion", "verify"}));
}

// An empty commit is answered at once, without the server. "Nothing to commit" means no cups and
// no pending change; a pending change forces the commit even if the total is 0.
TEST_F(ChampionshipSeasonTest, NoCupsNeedNoCommit) {
    // A refused commit leaves its error behind; nothing to commit is no refusal.
    loopback::server().script(kCommitPath, "canned", R"({"errorcode":1,"score":0})");
    service->requestCommitCups();
    service_kit::barrier();
    ASSERT_TRUE(service->getCommitCupErrorCode());
    loopback::server().reset();
    events.seen.clear();
    champion()->setCup(0);
    service->requestCommitCups();
    // Checked before any waiting: the old error is cleared and the event posted within the call
    // itself.
    EXPECT_FALSE(service->getCommitCupErrorCode());
    EXPECT_EQ(events.seen, std::vector<std::string>{std::string(EventDef::CHAMPIONSHIP_CommitCup) + ":data"});
    service_kit::barrier();
    EXPECT_TRUE(service_kit::posts(kCommitPath).empty());
    // A duel lost down to no cups is still committed.
    champion()->setCup(3);
    // 3 - 3 = 0 must be sent as score "0", otherwise the server would keep the 3 cups the player
    // has lost.
    service->keepCupChange(-3);
    service->requestCommitCups();
    service_kit::barrier();
    const auto commits = service_kit::posts(kCommitPath);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(service_kit::value(commits[0], "score"), "0");
    EXPECT_EQ(champion()->getCup(), 0);
    EXPECT_EQ(service->getPendingCupChange(), 0);
}

// A duel of the shipped sample configuration, ended and processed; every table is emptied afterwards.
class FoughtDuel {
public:
    FoughtDuel() {
        ConfigsManager::getInstance()->init();
        loaded = ConfigsManager::getInstance()->loadDocument(
            test_support::readRaw(std::string(QV_SOURCE_DIR) + "/assets/data/data.json"));
        BattleModelMgr* battles = BattleModelMgr::getInstance();
        // On failure the offset stays 0, so a test that asserts a non-zero offset stops there
        // instead of passing for nothing.
        if (!loaded || !battles->init(StageMode::CHAMPIONSHIP, 1, 5)) return;
        // Both walls stand at 0 s: the result is settled as the mission rules it.
        battles->getBattle(1)->setFinished(true);
        battles->getBattle(0)->setFinished(true);
        battles->getBattle(0)->proccessResult();
        const auto* duel = dynamic_cast<const MissionPk*>(battles->getBattle(0)->getMission());
        cupOffset = duel != nullptr ? duel->getCupOffset() : 0;
    }
    ~FoughtDuel() {
        // The battles go first, then the tables are filled from an empty array, so no sample data
        // reaches the next test.
        BattleModelMgr::getInstance()->clear();
        for (const auto& entry : ConfigsManager::getInstance()->getTables())
            entry.second->init(engine::JsonNode::array());
    }
    bool loaded = false;
    int cupOffset = 0;
};

// The duel stays in the battle manager through three commits. Its change may be taken over once:
// the lost commit leaves it pending, the second sends 1000 + offset and settles it, and the third
// repeats that total without adding the offset again.
TEST_F(ChampionshipSeasonTest, TheDuelsCupChangeIsTakenOncePerMatch) {
    loopback::server().script(kMatchPath, "canned", R"({"errorcode":1})");
    match();
    champion()->setCup(1000);
    const int cupsBefore = champion()->getCup();
    FoughtDuel duel;
    ASSERT_TRUE(duel.loaded);
    ASSERT_NE(duel.cupOffset, 0);
    ASSERT_EQ(champion()->getCup(), cupsBefore);  // the battle itself does not change the count
    // The server receives this commit but the answer is lost, so the change must stay pending.
    loopback::server().script(kCommitPath, "drop");
    service->requestCommitCups();
    service_kit::barrier();
    EXPECT_EQ(service->getPendingCupChange(), duel.cupOffset);
    // The battle is still there: the next commit sends its change once, not twice.
    service->requestCommitCups();
    service_kit::barrier();
    const auto commits = service_kit::posts(kCommitPath);
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(service_kit::value(commits[1], "score"), std::to_string(cupsBefore + duel.cupOffset));
    EXPECT_EQ(service->getPendingCupChange(), 0);
    EXPECT_EQ(champion()->getCup(), cupsBefore + duel.cupOffset);
    // Nor after the next match request, while the battles of this fight are still held.
    match();
    // Nothing is pending now, but the player has cups, so a commit still goes out. Its score shows
    // whether the old battle was counted once more.
    service->requestCommitCups();
    service_kit::barrier();
    EXPECT_EQ(service_kit::value(service_kit::posts(kCommitPath).back(), "score"),
              std::to_string(cupsBefore + duel.cupOffset));
    EXPECT_EQ(service->getPendingCupChange(), 0);
}

// The app is closed right after the duel, before the result page asked for any commit, or after
// a commit failed: either way the change is in the saved document and committed once later.
TEST_F(ChampionshipSeasonTest, AnUncommittedDuelSurvivesARestartAndIsCommittedOnce) {
    for (const bool failedCommit : {false, true}) {
        SCOPED_TRACE(failedCommit ? "after a failed commit" : "before any commit");
        loopback::server().reset();
        // Points the game data at the fixture's document again; the round before had switched it
        // to a restarted copy.
        GameDataMgr::getInst(0)->setup(&doc.document());
        champion()->setCup(1000);
        champion()->setPendingCupChange(0);  // the first round committed from its restarted copy
        int cupOffset = 0;
        {
            // The inner block ends the duel and clears its battles before the restart, so the
            // change can come from the document alone.
            FoughtDuel duel;
            ASSERT_TRUE(duel.loaded);
            cupOffset = duel.cupOffset;
            ASSERT_NE(cupOffset, 0);
            if (failedCommit) {
                loopback::server().script(kCommitPath, "drop");
                service->requestCommitCups();
                service_kit::barrier();
            }
        }
        // The closing brace belongs to the search: it fixes the end of the number, so that an
        // offset of 12 would not be found in 120.
        EXPECT_NE(doc.savedText().find("\"pending_cup_change\":" + std::to_string(cupOffset) + "}"), std::string::npos)
            << doc.savedText();

        // The app is closed: a new start reads the document from its file; no battle is held.
        GameDocument restarted;
        restarted.init();
        ASSERT_TRUE(restarted.load());
        // Makes sure the values came from the document just saved and not from another source the
        // loader may fall back to.
        ASSERT_EQ(restarted.getLoadSource(), GameDocument::Source::Document);
        GameDataMgr::getInst(0)->setup(&restarted);
        EXPECT_EQ(service->getPendingCupChange(), cupOffset);
        EXPECT_EQ(champion()->getCup(), 1000);

        loopback::server().reset();
        // Asked twice, with plenty of the season left. The first reply commits the pending change;
        // after that nothing is pending, so the second must not lead to another commit.
        season(seasonReply(ChampionshipService::SEASON_ENDING_TIME + 5000));
        season(seasonReply(ChampionshipService::SEASON_ENDING_TIME + 5000));
        const auto commits = service_kit::posts(kCommitPath);
        ASSERT_EQ(commits.size(), 1u);
        EXPECT_EQ(service_kit::value(commits[0], "score"), std::to_string(1000 + cupOffset));
        EXPECT_EQ(service->getPendingCupChange(), 0);
        const std::string saved = test_support::readRaw(restarted.getDocumentPath());
        // "season_id" is directly followed by the closing brace: a settled change leaves no
        // pending entry in the file.
        EXPECT_NE(saved.find("\"cup\":" + std::to_string(1000 + cupOffset) + ",\"season_id\":2}"), std::string::npos)
            << saved;
        // `restarted` ends with this round, so the game data must not go on pointing at it.
        GameDataMgr::getInst(0)->setup(&doc.document());
    }
}

// Commits run one after another, and an answer settles the amount that its own request carried. A
// change that arrives in between stays pending for the next commit.
TEST_F(ChampionshipSeasonTest, ACommitOnItsWaySettlesOnlyTheChangeItCarried) {
    // Asked again before the answer: the second commit follows the first instead of settling its
    // change a second time.
    service->keepCupChange(4);
    loopback::server().script(kCommitPath, "slow", "", 0.3);
    service->requestCommitCups();
    service->requestCommitCups();
    ASSERT_TRUE(loopback::pumpUntil([&] { return service_kit::posts(kCommitPath).size() == 2; }));
    service_kit::barrier();
    auto scores = [] {
        std::vector<std::string> sent;
        for (const auto& post : service_kit::posts(kCommitPath)) sent.push_back(service_kit::value(post, "score"));
        return sent;
    };
    // The first commit sends 5 + 4 = 9 and settles the 4. The second is built only after that
    // answer, from 9 cups and nothing pending, so it sends 9 again; if the change were added twice
    // it would be 13.
    EXPECT_EQ(scores(), (std::vector<std::string>{"9", "9"}));
    EXPECT_EQ(service->getPendingCupChange(), 0);
    EXPECT_EQ(champion()->getCup(), 9);

    // The next duel's change arrives while a commit is on its way, and its own commit fails.
    loopback::server().reset();
    // The two scripts are used in order: the first commit is answered late and the second is
    // dropped.
    loopback::server().script(kCommitPath, "slow", "", 0.3);
    loopback::server().script(kCommitPath, "drop");
    service->requestCommitCups();
    // Handed over while the commit of 9 is unanswered. That answer must not clear these 3, as it
    // did not include them.
    service->keepCupChange(3);
    service->requestCommitCups();
    ASSERT_TRUE(loopback::pumpUntil([&] { return service_kit::posts(kCommitPath).size() == 2; }));
    service_kit::barrier();
    // The second commit carried 9 + 3 = 12 but got no answer. The cups therefore stay at the
    // confirmed 9 with 3 still pending, in memory and in the saved document.
    EXPECT_EQ(scores(), (std::vector<std::string>{"9", "12"}));
    EXPECT_EQ(champion()->getCup(), 9);
    EXPECT_EQ(service->getPendingCupChange(), 3);
    EXPECT_NE(doc.savedText().find("\"cup\":9,\"season_id\":2,\"pending_cup_change\":3}"), std::string::npos)
        << doc.savedText();

    service->requestCommitCups();
    service_kit::barrier();
    EXPECT_EQ(scores().back(), "12");
    EXPECT_EQ(service->getPendingCupChange(), 0);
    // With nothing pending the entry is left out of the document altogether.
    EXPECT_EQ(doc.savedText().find("pending_cup_change"), std::string::npos);
}

TEST_F(ChampionshipSeasonTest, TheSeasonLeftIsNeverNegative) {
    season(seasonReply(100));
    EXPECT_EQ(service->getSeasonLeftDuration(), 100);
    // Of the 100 s, 90 lead up to the season end and 10 are the margin added by the service, so 10
    // are left at the end itself.
    device.advanceSeconds(90);
    EXPECT_EQ(service->getSeasonLeftDuration(), 10);  // the season end itself
    // By now the plain difference would be -990, which must be reported as 0.
    device.advanceSeconds(1000);
    EXPECT_EQ(service->getSeasonLeftDuration(), 0);
}

}  // namespace

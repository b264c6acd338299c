// The day rankings against the loopback server: season settling with its reward mails, the
// parsing of the day lists, and the signed score commit with the totals that follow it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/util/EventDef.h"
#include "config/PlayerRankConfig.h"
#include "config/RewardCupConfig.h"
#include "config/SeasonInfoConfig.h"
#include "document/AccountSaver.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "document/MaterialSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "managers/ManagerDocs.h"
#include "net/RankService.h"
#include "net/RequestUtil.h"
#include "tests/net/loopback/ServiceTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TestClocks.h"

namespace {

using service_kit::kService;

const std::string kSeasonPath = kService + "zombie/getseason.php";
const std::string kLastRankPath = kService + "zombie/getlastrank.php";
const std::string kDayRankPath = kService + "zombie/getdayrank.php";
const std::string kScorePath = kService + "zombie/saveuserscore.php";
const std::string kInfoPath = kService + "zombie/saveuserinfo.php";

// Each test starts an hour after the last one, beyond the score commit's quiet time.
int64_t nextStart() {
    // Static, because the service is a singleton whose last commit time outlives a test. The first
    // call returns 1900003600, the second 1900007200.
    static int64_t start = 1900000000;
    start += 3600;
    return start;
}

// The savers belong to the document fixture and are new for each test, while the service behind
// ranks is shared by them all. A test therefore sets its savers first and then calls start(),
// which initialises the service again.
class RankServiceTest : public ::testing::Test {
protected:
    RankServiceTest() {
        loopback::server().reset();
        // Without a user id the service sends no ranking requests at all, as the last test shows.
        saverOf<AccountSaver>()->setServerUserId(777);
    }
    static MissionStageSaver* missions() { return saverOf<MissionStageSaver>(); }
    // init() with the settled season, answered by the canned season reply; waits for its requests.
    void start(int settled, const std::string& seasonReply) {
        // The settled season and the scripted reply must both be in place before init(), which
        // sends the season request and compares its reply with the settled season.
        missions()->setRankSeasonId(settled);
        loopback::server().script(kSeasonPath, "canned", seasonReply);
        ranks->init();
        // Twice, because the reply to a first request can send another: the last-rank post leaves
        // only after the season reply has been handled.
        service_kit::barrier();
        service_kit::barrier();
    }

    // The device clock stands at a start time of its own, and tests move it by hand.
    test_support::DeviceClock device{nextStart()};
    test_support::DocumentFixture doc;
    test_support::ConfigFixture config;
    service_kit::DataEvents events{{EventDef::UI_dayrankLoaded}};
    RankService* ranks = RankService::getInstance();
};

// Season 11 is settled and the server reports 12, so the ranks of season 11 are asked for,
// rewarded by mail, and 12 becomes the settled season. The season rows name rank types 1 and 3,
// which go out as "power" and "stage".
TEST_F(RankServiceTest, ANewSeasonMailsTheRewardsOfTheActiveRankingsAndIsSettled) {
    config.load<SeasonInfoConfig>(R"([{"season_id":11,"rank_type":1,"cup_type":5},)"
                                  R"({"season_id":11,"rank_type":3,"cup_type":5}])");
    config.load<RewardCupConfig>(
        R"([{"type":5,"rank":10,"item1":100,"num1":80,"item2":0,"num2":0,"item3":0,"num3":0,"item4":0,"num4":0}])");
    // Only "power" has a rank in this reply, so one mail is expected although two rankings were
    // asked for. The ranking replies spell their result key erorcode; the tests depend on that
    // spelling.
    loopback::server().script(kLastRankPath, "canned", R"({"erorcode":0,"power":4})");
    start(11, R"({"erorcode":0,"curtime":1900000000,"endtime":1900086400,"season":12})");
    const auto asked = service_kit::posts(kLastRankPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(service_kit::keys(asked[0]), (std::vector<std::string>{"game", "userid", "types"}));
    EXPECT_EQ(service_kit::value(asked[0], "userid"), "777");
    EXPECT_EQ(service_kit::value(asked[0], "types"), R"(["power","stage"])");
    const auto& mails = saverOf<MailSaver>()->getItems();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->getTypeId(), 10001);
    // The parameter is the player's rank from the reply, not the 10 of the reward row.
    EXPECT_EQ(mails[0]->getParam(), 4);
    EXPECT_EQ(ranks->getSeasonId(), 12);
    EXPECT_EQ(missions()->getRankSeasonId(), 12);
    // endtime minus curtime is 86400, and one second is added. The device clock is at least an
    // hour past curtime, so the span is taken from the reply's own times.
    EXPECT_EQ(ranks->getSeasonLeftTime(), 86401);
}

// In all five cases no last rank is asked for and no mail arrives. Only the new player, with
// settled season -1, takes over the season of the reply.
TEST_F(RankServiceTest, SeasonRepliesThatSettleNothing) {
    struct Case {
        const char* name;
        int settled;
        const char* reply;
        int seasonAfter;
        bool lastRankAsked;
    } cases[] = {
        {"the settled season", 12, R"({"erorcode":0,"season":12,"endtime":5})", 12, false},
        {"an older season", 12, R"({"erorcode":0,"season":11})", 12, false},
        {"a new player adopts at once", -1, R"({"erorcode":0,"season":5})", 5, false},
        {"a refusal", 4, R"({"erorcode":3,"season":9})", 4, false},
        {"no result key", 4, R"({"season":9})", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loopback::server().reset();
        start(c.settled, c.reply);
        // The shared service held 5 after the new player's case, so a 4 after the refusal shows
        // that init() starts again from the saved season.
        EXPECT_EQ(ranks->getSeasonId(), c.seasonAfter);
        EXPECT_EQ(missions()->getRankSeasonId(), c.seasonAfter);
        EXPECT_EQ(service_kit::posts(kLastRankPath).empty(), !c.lastRankAsked);
        EXPECT_TRUE(saverOf<MailSaver>()->getItems().empty());
    }
}

// Loads two replies in turn. The first has "bossrush" (102) alone and the second lacks it, so 102
// must be gone afterwards instead of lingering beside the new lists.
TEST_F(RankServiceTest, DayRankingsAreReadPerTypeAndReplacedAsAWhole) {
    // Scripted before start(), because init() requests the day rankings itself, even when the
    // season reply is a refusal.
    loopback::server().script(kDayRankPath, "canned",
                              R"({"erorcode":0,"bossrush":{"me":{"rank":2,"score":9},"rank":[]}})");
    start(3, R"({"erorcode":3})");
    ASSERT_NE(ranks->getDayMeData(102), nullptr);
    EXPECT_EQ(events.seen, std::vector<std::string>{EventDef::UI_dayrankLoaded});  // null data
    // The player's own entry in the reply has no name or icon; both are filled in from the
    // account, so they are set before the next reply is parsed.
    saverOf<AccountSaver>()->setAnonymousName("Me");
    saverOf<AccountSaver>()->setAnonymousIcon(6);
    loopback::server().script(kDayRankPath, "canned",
                              R"({"erorcode":0,"power":{"me":{"rank":5,"score":300},"rank":[)"
                              R"({"userid":11,"name":"Ada","rank":1,"score":900,"icon":0},)"
                              R"({"userid":12,"name":"Bo","rank":2,"score":800,"icon":-3},)"
                              R"({"userid":13,"rank":3,"score":700,"icon":5}]},"stage":{"rank":[]}})");
    ranks->requestGetDayRank(ranks->getRankAllTypes());
    // The first event came from init(), the second belongs to this request.
    ASSERT_TRUE(loopback::pumpUntil([&] { return events.seen.size() == 2; }));
    EXPECT_EQ(ranks->getDayRankData(102), nullptr);
    EXPECT_EQ(ranks->getDayMeData(102), nullptr);
    const RankList* power = ranks->getDayRankData(1);
    ASSERT_NE(power, nullptr);
    ASSERT_EQ(power->size(), 3u);
    // Icons below 1 become 1: both the 0 here and the -3 of the next entry, while the 5 is kept.
    EXPECT_EQ((*power)[0]->icon, 1);
    EXPECT_EQ((*power)[1]->icon, 1);
    EXPECT_EQ((*power)[2]->icon, 5);
    EXPECT_EQ((*power)[2]->name, "");
    // The type is not in the entry; it comes from the key "power" that the list stood under.
    EXPECT_EQ((*power)[0]->rankType, 1);
    const RankItemData* me = ranks->getDayMeData(1);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->rank, 5);
    EXPECT_EQ(me->score, 300);
    EXPECT_EQ(me->name, "Me");
    EXPECT_EQ(me->icon, 6);
    // A type that was sent with no entries has an empty list, whereas a type missing from the
    // reply has none, as 102 shows above. Callers have to tell the two apart.
    ASSERT_NE(ranks->getDayRankData(3), nullptr);
    EXPECT_TRUE(ranks->getDayRankData(3)->empty());
    EXPECT_EQ(ranks->getDayMeData(3), nullptr);
    EXPECT_EQ(ranks->getBestPlayer(1), "Ada");
    // Type 2 was not in the reply, so there is no best player and the name is empty.
    EXPECT_EQ(ranks->getBestPlayer(2), "");
    // A refused reply keeps the lists.
    loopback::server().script(kDayRankPath, "canned", R"({"erorcode":1})");
    ranks->requestGetDayRank({1});
    service_kit::barrier();
    EXPECT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(ranks->getDayRankData(1)->size(), 3u);
    const auto sent = service_kit::posts(kDayRankPath);
    EXPECT_EQ(service_kit::value(sent.back(), "types"), R"(["power"])");
    // The names follow the order of the ids given, and 7, which has no name, is left out.
    EXPECT_EQ(ranks->getTypesArray({1, 2, 3, 101, 102, 7}), R"(["power","userlevel","stage","survive","bossrush"])");
}

// Follows one commit through its chain: the signed scores, then the player's totals and a reload
// of the day rankings. After that it checks when a further commit is held back and what a refused
// or dropped one still triggers.
TEST_F(RankServiceTest, TheScoreCommitSignsTheSumAndReloadsTheRankings) {
    // Five different values, so two swapped fields in the totals would show.
    saverOf<MaterialSaver>()->setUseCoin(11);
    saverOf<MaterialSaver>()->setGetCoin(22);
    saverOf<MaterialSaver>()->setUseCrystal(33);
    saverOf<MaterialSaver>()->setGetCrystal(44);
    saverOf<PlayerSaver>()->setVipExp(55);
    start(3, R"({"erorcode":3})");
    // Drops the requests and the event that start() caused; init() has already loaded the day
    // rankings once, which would spoil the counts below.
    loopback::server().reset();
    events.seen.clear();
    const std::map<int, int> scores{{1, 500}, {2, 107}, {3, 203}};
    // The map is sorted by type, which fixes the order of the keys in the text.
    EXPECT_EQ(ranks->getScoreArray(scores), R"({"power":500,"userlevel":107,"stage":203})");
    ranks->requestSaveScore(scores);
    // The event comes from the reloaded rankings at the end of the chain, so the scores and totals
    // have been posted by then.
    ASSERT_TRUE(loopback::pumpUntil([&] { return !events.seen.empty(); }));
    const auto committed = service_kit::posts(kScorePath);  // the server checked the verify
    ASSERT_EQ(committed.size(), 1u);
    EXPECT_EQ(service_kit::keys(committed[0]), (std::vector<std::string>{"game", "userid", "type2scores", "verify"}));
    EXPECT_EQ(service_kit::value(committed[0], "type2scores"), R"({"power":500,"userlevel":107,"stage":203})");
    // The signed value is the sum of the scores, 500 + 107 + 203 = 810, together with the user id.
    EXPECT_EQ(service_kit::value(committed[0], "verify"), RequestUtil::getInstance()->getVerifyKey("777", "810"));
    const auto totals = service_kit::posts(kInfoPath);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(service_kit::keys(totals[0]),
              (std::vector<std::string>{"game", "userid", "usecoin", "getcoin", "usegem", "getgem", "vipexp"}));
    EXPECT_EQ(service_kit::value(totals[0], "usecoin"), "11");
    EXPECT_EQ(service_kit::value(totals[0], "getgem"), "44");
    EXPECT_EQ(service_kit::value(totals[0], "vipexp"), "55");
    EXPECT_EQ(service_kit::posts(kDayRankPath).size(), 1u);

    // At most one commit in 30 s; a refused one still reloads the rankings.
    device.advanceSeconds(29);
    ranks->requestSaveScore(scores);
    service_kit::barrier();
    EXPECT_EQ(service_kit::posts(kScorePath).size(), 1u);
    EXPECT_EQ(service_kit::posts(kInfoPath).size(), 1u);
    // 29 + 1 makes exactly 30 seconds since the commit, which is enough: the limit itself counts
    // as elapsed.
    device.advanceSeconds(1);
    loopback::server().script(kScorePath, "canned", R"({"errorcode":4})");
    ranks->requestSaveScore(scores);
    // The reload is sent only after the commit's reply, so one barrier would not cover it.
    service_kit::barrier();
    service_kit::barrier();
    EXPECT_EQ(service_kit::posts(kScorePath).size(), 2u);
    EXPECT_EQ(service_kit::posts(kInfoPath).size(), 2u);
    EXPECT_EQ(service_kit::posts(kDayRankPath).size(), 2u);
    // A failed commit does not.
    device.advanceSeconds(30);
    // Here no reply arrives at all, unlike the refusal above, so the rankings are not asked for
    // again and their count stays at 2.
    loopback::server().script(kScorePath, "drop");
    ranks->requestSaveScore(scores);
    service_kit::barrier();
    service_kit::barrier();
    EXPECT_EQ(service_kit::posts(kDayRankPath).size(), 2u);
}

TEST_F(RankServiceTest, ThePlayersScoresAreGathered) {
    // Level 3 needs 200 experience, so the 15 set below are 15 * 100 / 200 = 7.5, cut to 7
    // percent.
    config.load<PlayerRankConfig>(
        R"([{"level":3,"exp":200,"star":0,"honor_rank":1,"reward":0,"wall_hp":1,"max_star":1}])");
    saverOf<PlayerSaver>()->setHonorLevel(3);
    saverOf<PlayerSaver>()->setHonorExp(15);  // 7 percent
    start(3, R"({"erorcode":3})");
    loopback::server().reset();
    ranks->commitScore();
    service_kit::barrier();
    const auto committed = service_kit::posts(kScorePath);
    ASSERT_EQ(committed.size(), 1u);
    const std::string scores = service_kit::value(committed[0], "type2scores");
    // No survival or boss-rush score yet: those two are left out.
    EXPECT_EQ(scores.find("survive"), std::string::npos);
    EXPECT_EQ(scores.find("bossrush"), std::string::npos);
    // Level and percentage share one number: 3 * 100 + 7 = 307.
    EXPECT_NE(scores.find("\"userlevel\":307"), std::string::npos) << scores;
    // Searching backwards from position 0 can match just the start of the text, so this is a
    // starts-with test; the power value itself is left open.
    EXPECT_EQ(scores.rfind("{\"power\":", 0), 0u) << scores;
}

TEST_F(RankServiceTest, NothingIsSentWithoutAUserId) {
    saverOf<AccountSaver>()->setServerUserId(0);
    // Should the service try to register first, the reply hands out 0 again, so no usable id turns
    // up halfway through the test.
    loopback::server().script(kService + "saveregistertime.php", "canned", R"({"userid":0})");
    ranks->requestGetDayRank({1});
    ranks->requestSeasonInfo();
    ranks->requestSaveScore({{1, 5}});
    // The posts are looked for after the barrier, since an empty list right after the calls would
    // prove nothing.
    service_kit::barrier();
    EXPECT_TRUE(service_kit::posts(kDayRankPath).empty());
    EXPECT_TRUE(service_kit::posts(kSeasonPath).empty());
    EXPECT_TRUE(service_kit::posts(kScorePath).empty());
}

}  // namespace

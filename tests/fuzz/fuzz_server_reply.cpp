// A reply body of the game server, handed to the handler of its request as the request layer
// would, with every request the handlers send in turn kept by a recording transport.
// Dictionary: server_reply
//
// The first byte picks the handler (its low bits) and the transfer's result (0, or a failure
// when the high bit is set); the rest is the body. Promises: a refused reply (a failed transfer,
// or a body that is no JSON object or array) leaves the player document and the server clock as
// they were; the clock moves only to a time that the reply names; the server clock and the season ends stay in the sane
// range; an image or recording download stays inside the writable directory under a name the server cannot steer out of
// it.

#include <functional>
#include <optional>
#include <string>

#include "base/util/GameClock.h"
#include "base/util/JSONHelper.h"
#include "base/util/md5.h"
#include "document/AccountSaver.h"
#include "document/DocumentServices.h"
#include "document/GameDataMgr.h"
#include "managers/ManagerDocs.h"
#include "net/ChampionshipService.h"
#include "net/CommonServerService.h"
#include "net/GameCfgService.h"
#include "net/PlayerService.h"
#include "net/RankService.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/PlayerDocument.h"
#include "tests/support/RecordingTransport.h"

namespace {

using test_support::RecordingTransport;

// The device clock of every input; the server clock starts a minute ahead of it.
constexpr int64_t kDeviceSeconds = 1700000000;
constexpr int64_t kServerSeconds = kDeviceSeconds + 60;
// Follow-up requests answered as failures after each input, at most.
constexpr int kDrainLimit = 32;

CommonServerService* common() { return CommonServerService::getInstance(); }
ChampionshipService* championship() { return ChampionshipService::getInst(); }

struct Handler {
    const char* name;
    // The request being answered, sent as the game sends it (its post stays with the transport).
    std::function<void()> ask;
    std::function<void(int, const std::string&)> answer;
};

const Handler kHandlers[] = {
    {"server time", [] { common()->startServerTimeRequest({}, false); },
     [](int code, const std::string& body) { common()->responseServerTime(code, body); }},
    {"gift code", [] { common()->giftcode("FUZZ"); },
     [](int code, const std::string& body) { common()->responseGiftCode(code, body); }},
    {"posters", [] { common()->requestLoadPoster(); },
     [](int code, const std::string& body) { common()->responseLoadPoster(code, body); }},
    {"image download", [] {}, [](int code, const std::string& body) { common()->responseDownloadImage(code, body); }},
    {"registration", [] { PlayerService::getInstance()->registerPlayer("fuzz-anonymous"); },
     [](int code, const std::string& body) { PlayerService::getInstance()->responseRegisterPlayer(code, body); }},
    {"match", [] { championship()->matchReplay(); },
     [](int code, const std::string& body) { championship()->responseMatchReplay(code, body); }},
    {"championship season", [] { championship()->requestSeasonInfo(); },
     [](int code, const std::string& body) { championship()->responseSeasonInfo(code, body); }},
    {"cup commit",
     [] {
         championship()->keepCupChange(12);
         championship()->requestCommitCups();
     },
     [](int code, const std::string& body) { championship()->responseCommitCups(code, body); }},
    {"last championship rank", [] { championship()->requestLastRank(); },
     [](int code, const std::string& body) { championship()->responseLastRank(code, body); }},
    {"championship ranking", [] { championship()->loadRankRequest("77", 1000); },
     [](int code, const std::string& body) { championship()->loadRankResponse(code, body); }},
    {"rank season", [] { RankService::getInstance()->requestSeasonInfo(); },
     [](int code, const std::string& body) { RankService::getInstance()->responseSeasonInfo(code, body); }},
    {"last ranks",
     [] {
         RankService::getInstance()->requestGetLastRank({1, 2, 3});
     },
     [](int code, const std::string& body) { RankService::getInstance()->responseGetLastRank(code, body); }},
    {"day ranks",
     [] {
         RankService::getInstance()->requestGetDayRank({1, 2, 3, 4, 5});
     },
     [](int code, const std::string& body) { RankService::getInstance()->responseGetDayRank(code, body); }},
    {"configuration check", [] { GameCfgService::getInstance()->checkCfg(); },
     [](int code, const std::string& body) { GameCfgService::getInstance()->responseCheckCfg(code, body); }},
};
constexpr std::size_t kHandlerCount = sizeof kHandlers / sizeof kHandlers[0];

bool inWritableDirectory(const std::string& path) {
    const std::string writable = fuzz::kWritable;
    if (path.compare(0, writable.size(), writable) != 0) return false;
    const std::string name = path.substr(writable.size());
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// What a handler may have asked for on its way: downloads only to files of the writable
// directory, a recording or configuration file only from its folder, as one segment.
void checkSegment(const std::string& url, const std::string& folder) {
    FUZZ_CHECK(url.compare(0, folder.size(), folder) == 0);
    const std::string segment = url.substr(folder.size());
    FUZZ_CHECK(!segment.empty() && segment.find_first_of("/?#") == std::string::npos);
    FUZZ_CHECK(segment != "." && segment != "..");
}

void checkRequests(const RecordingTransport& transport) {
    for (const RecordingTransport::Request& request : transport.requests) {
        if (request.kind != RecordingTransport::Kind::Download) continue;
        FUZZ_CHECK(inWritableDirectory(request.path));
        FUZZ_CHECK(request.maxBytes > 0);
        if (request.path == championship()->getDownloadPath()) {
            checkSegment(request.url, ServerConstants::getChampionshipDownload());
        } else if (request.path == GameCfgService::getInstance()->getDownloadPath()) {
            checkSegment(request.url, ServerConstants::getConfigDownload());
            FUZZ_CHECK(isMd5Text(request.md5));
        } else {
            const std::string name = request.path.substr(std::string(fuzz::kWritable).size());
            FUZZ_CHECK(CommonServerService::isImageFileName(name));
            FUZZ_CHECK(CommonServerService::getFileNameByUrl(request.url) == name);
            FUZZ_CHECK(request.md5 == CommonServerService::getMd5ByFileName(name));
        }
    }
}

void checkTimes() {
    const int64_t server = common()->getServerTime();
    FUZZ_CHECK(server >= 0 && CommonServerService::isSaneServerTime(server + 1));
    const int64_t end = championship()->getSeasonEnd();
    FUZZ_CHECK(end == 0 || end == -1 || CommonServerService::isSaneServerTime(end));
    FUZZ_CHECK(championship()->getSeasonLeftDuration() >= 0);
    FUZZ_CHECK(RankService::getInstance()->getSeasonLeftTime() >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    DocumentServices::setUUIDSource([] { return std::string("00000000-0000-4000-8000-000000000000"); });
    GameCfgService::getInstance()->init();
    fuzz::loadSmallTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Handler& handler = kHandlers[(data[0] & 0x7F) % kHandlerCount];
    const int code = (data[0] & 0x80) != 0 ? 28 : 0;
    const std::string body(fuzz::text(data + 1, size - 1));
    fuzz::freshFiles();

    static ScopedManualClock clock(static_cast<uint64_t>(kDeviceSeconds) * 1000);
    clock.setDeviceTime(static_cast<uint64_t>(kDeviceSeconds) * 1000);
    GameDocument document;
    fuzz::loadFullDocument(document);
    GameDataMgr::getInst(0)->setup(&document);
    saverOf<AccountSaver>()->setServerUserId(77);
    FUZZ_CHECK(common()->adjustServerTime(kServerSeconds, kDeviceSeconds, kDeviceSeconds));
    championship()->init();

    RecordingTransport transport;
    handler.ask();
    transport.requests.clear();
    const std::string documentBefore = document.getData();
    const int64_t serverBefore = common()->getServerTime();

    handler.answer(code, body);
    if (!ServerReply::parse(code, body)) {
        FUZZ_CHECK(document.getData() == documentBefore);
        FUZZ_CHECK(common()->getServerTime() == serverBefore);
        FUZZ_CHECK(common()->isServerTimeCorrected());
    }
    // The clock moves only to a sane time the reply names (asked and answered at once: that time less 1).
    if (common()->getServerTime() != serverBefore) {
        const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
        FUZZ_CHECK(reply.has_value());
        const int64_t named = common()->getServerTime() + 1;
        FUZZ_CHECK(CommonServerService::isSaneServerTime(named));
        FUZZ_CHECK(JSONHelper::optInt64(*reply, "currenttime", -1) == named ||
                   JSONHelper::optInt64(*reply, "curtime", -1) == named);
    }
    checkTimes();
    checkRequests(transport);

    // Whatever the handlers sent meanwhile fails, so that no request stays on its way.
    for (int i = 0; i < kDrainLimit && transport.answerOldest(28, ""); ++i) {}
    transport.requests.clear();
    checkTimes();
    GameDataMgr::getInst(0)->setup(nullptr);
    return 0;
}

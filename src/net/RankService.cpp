/*
 * Loads the rankings and settles season changes by chaining requests whose replies arrive as
 * callbacks. A season reply with a higher number than the settled one leads either straight to
 * saveSeasonInfo or first through requestGetLastRank, which mails the rewards. Until that step
 * seasonId_ still names the season that ended, and replySeasonId_ holds the server's. Day-rank
 * replies rebuild the lists and own rows that the getters hand out. init has to run first, because
 * the reply handlers walk the type list it fills.
 */
#include "net/RankService.h"

#include <algorithm>
#include <optional>

#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "base/util/JSONHelper.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/json/JsonWriter.h"
#include "managers/MailMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/RankMgr.h"
#include "net/CommonServerService.h"
#include "net/FormBody.h"
#include "net/PlayerService.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"

namespace {

// The day-rank and season replies carry their result under this key, spelt so.
constexpr const char* kResultKey = "erorcode";

// A reply that did not parse and one without the result key are both refused, because the missing
// key reads as -1.
bool accepted(const std::optional<engine::JsonNode>& reply) {
    return reply && JSONHelper::optInt(*reply, kResultKey, -1) == 0;
}

}  // namespace

// The names serve both ways: they are sent in requests and looked up as keys in the replies.
// Creating the instance also registers it as the score commit of BattleServices, so that link
// exists only after the first getInstance.
RankService::RankService()
    : typeNames_{{RankItemData::TYPE_POWER, "power"},
                 {RankItemData::TYPE_USERLEVEL, "userlevel"},
                 {RankItemData::TYPE_STAGE, "stage"},
                 {RankItemData::TYPE_SURVIVE, "survive"},
                 {RankItemData::TYPE_BOSSRUSH, "bossrush"}} {
    BattleServices::setScoreCommit(this);
}

RankService* RankService::getInstance() {
    static RankService instance;
    return &instance;
}

int RankService::userId() { return PlayerService::getInstance()->getUserId(); }

void RankService::init() {
    seasonId_ = GameDataMgr::getInst(0)->getMissionSaver()->getRankSeasonId();
    // Starting both equal makes saveSeasonInfo a no-op until a reply brings another season.
    replySeasonId_ = seasonId_;
    rankTypes_ = {RankItemData::TYPE_POWER, RankItemData::TYPE_USERLEVEL, RankItemData::TYPE_STAGE,
                  RankItemData::TYPE_SURVIVE, RankItemData::TYPE_BOSSRUSH};
    // Reads the stored id directly, because userId() would start a registration when there is
    // none.
    if (saverOf<AccountSaver>()->getServerUserId() > 0) {
        requestSeasonInfo();
        requestGetDayRank(rankTypes_);
    }
}

std::string RankService::getTypeName(int type) const {
    const auto it = typeNames_.find(type);
    return it == typeNames_.end() ? std::string() : it->second;
}

std::string RankService::getTypesArray(const std::vector<int>& types) const {
    engine::JsonNode names = engine::JsonNode::array();
    for (const int type : types) {
        const std::string name = getTypeName(type);
        if (!name.empty()) names.append(engine::JsonNode::string(name));
    }
    return engine::writeJson(names);
}

void RankService::requestSeasonInfo() {
    const int id = userId();
    if (id < 0) return;
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("userid", id);
    // Taken before the request is queued, so that the reply can hand both ends of the round trip
    // to adjustServerTime.
    seasonRequestTime_ = GetCurrentSeconds();
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/getseason.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseSeasonInfo(code, reply); });
}

void RankService::responseSeasonInfo(int code, const std::string& body) {
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    if (!accepted(reply)) return;
    CommonServerService::getInstance()->adjustServerTime(JSONHelper::optInt64(*reply, "curtime", -1),
                                                         seasonRequestTime_, GetCurrentSeconds());
    // A season end out of range counts as none: the differences taken from it cannot overflow.
    const int64_t end = JSONHelper::optInt64(*reply, "endtime", -1);
    seasonEnd_ = CommonServerService::isSaneServerTime(end) ? end : -1;
    replySeasonId_ = JSONHelper::optInt(*reply, "season", -1);
    // With season 7 settled, a reply of 7, an older one or a missing number (-1) ends here; 8 goes
    // on to the rewards.
    if (replySeasonId_ <= seasonId_) return;
    const std::vector<int> types = RankMgr::getInst()->getActiveRanks(seasonId_);
    if (types.empty())
        saveSeasonInfo();
    else
        requestGetLastRank(types);
}

int RankService::saveSeasonInfo() {
    // The new season is written to the save only here, which marks the old one as dealt with.
    if (replySeasonId_ == seasonId_) return 0;
    seasonId_ = replySeasonId_;
    GameDataMgr::getInst(0)->getMissionSaver()->setRankSeasonId(seasonId_);
    return 1;
}

void RankService::requestGetLastRank(const std::vector<int>& types) {
    const int id = userId();
    if (id < 0) return;
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("userid", id).add("types", getTypesArray(types));
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/getlastrank.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseGetLastRank(code, reply); });
}

void RankService::responseGetLastRank(int code, const std::string& body) {
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    // A refused or failed reply leaves the season unsettled, so the next season reply asks for
    // these ranks again.
    if (!accepted(reply)) return;
    for (const int type : rankTypes_) {
        const int rank = JSONHelper::optInt(*reply, getTypeName(type), -1);
        if (rank == -1) continue;
        // Looked up with the season that ended, so this loop must run before saveSeasonInfo
        // overwrites seasonId_. The mail type is the base plus the rank type: survival gives 10000
        // + 101 = 10101.
        const ItemAmounts items = RankMgr::getInst()->getSeasonReward(seasonId_, type, rank);
        if (!items.empty()) MailMgr::getInst()->addItem(SEASON_REWARD_MAIL_BASE + type, items, rank);
    }
    saveSeasonInfo();
}

void RankService::requestGetDayRank(const std::vector<int>& types) {
    const int id = userId();
    if (id < 0) return;
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("userid", id).add("types", getTypesArray(types));
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/getdayrank.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseGetDayRank(code, reply); });
}

void RankService::responseGetDayRank(int code, const std::string& body) {
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    if (!accepted(reply)) return;
    // Cleared only once the reply is accepted, so a failed request keeps the old rankings on show.
    // This frees the rows, so pointers from getDayRankData and getDayMeData must be fetched again
    // after the event.
    clear();
    const AccountSaver* account = saverOf<AccountSaver>();
    for (const int type : rankTypes_) {
        const engine::JsonNode* node = reply->find(getTypeName(type));
        if (node == nullptr) continue;
        // The own row and the list are independent: a type may bring either, both or none.
        if (const engine::JsonNode* me = node->find("me")) {
            auto row = std::make_unique<RankItemData>();
            row->rank = JSONHelper::optInt(*me, "rank", -1);
            row->score = JSONHelper::optInt(*me, "score", 0);
            row->rankType = type;
            // Name and icon come from the local save, not from the reply, and userId keeps its
            // default of 0.
            row->name = GameDataMgr::getInst(0)->getPlayerName();
            row->icon = account->getAnonymousIcon();
            meRows_[type] = std::move(row);
        }
        // A "rank" array without rows still stores an empty list, which lets callers tell it from
        // a type that was not sent, for which getDayRankData returns null.
        if (node->find("rank") != nullptr) {
            auto list = std::make_unique<RankList>();
            const engine::JsonNode rows = JSONHelper::optArray(*node, "rank");
            for (size_t i = 0; i < rows.size(); ++i) {
                const engine::JsonNode& element = rows.at(i);
                auto row = std::make_unique<RankItemData>();
                row->userId = JSONHelper::optInt(element, "userid", 0);
                row->name = JSONHelper::optString(element, "name");
                row->rank = JSONHelper::optInt(element, "rank", -1);
                row->score = JSONHelper::optInt(element, "score", 0);
                // A missing, zero or negative icon becomes 1.
                row->icon = std::max(1, JSONHelper::optInt(element, "icon", 1));
                row->rankType = type;
                // Replaced only when a row of rank 1 arrives; otherwise the earlier name stays, as
                // clear() does not touch it either.
                if (row->rank == 1) bestPlayers_[type] = row->name;
                list->push_back(std::move(row));
            }
            dayLists_[type] = std::move(list);
        }
    }
    // Posted after the maps are filled, so a listener can read them at once.
    GameDataMgr::updateEvent(EventDef::UI_dayrankLoaded, nullptr);
}

const RankList* RankService::getDayRankData(int type) const {
    const auto it = dayLists_.find(type);
    return it == dayLists_.end() ? nullptr : it->second.get();
}

const RankItemData* RankService::getDayMeData(int type) const {
    const auto it = meRows_.find(type);
    return it == meRows_.end() ? nullptr : it->second.get();
}

std::string RankService::getBestPlayer(int type) const {
    const auto it = bestPlayers_.find(type);
    return it == bestPlayers_.end() ? std::string() : it->second;
}

int64_t RankService::getSeasonLeftTime() const {
    // Never negative: a season end of -1 or one already past gives 0.
    return std::max<int64_t>(0, seasonEnd_ - CommonServerService::getInstance()->getServerTime());
}

void RankService::clear() {
    dayLists_.clear();
    meRows_.clear();
}

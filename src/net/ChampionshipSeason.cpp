// The championship season: season time, cup commit, the reward of the season that ended and the
// season ranking.

#include <optional>
#include <utility>

#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "base/util/JSONHelper.h"
#include "base/util/MStringUtils.h"
#include "config/ConfigMath.h"
#include "document/AccountSaver.h"
#include "document/ChampionshipSaver.h"
#include "document/GameDataMgr.h"
#include "engine/base/Log.h"
#include "managers/ChampionshipMgr.h"
#include "managers/GameDays.h"
#include "managers/MailMgr.h"
#include "managers/ManagerDocs.h"
#include "net/ChampionshipService.h"
#include "net/CommonServerService.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"

namespace {

// A ranking is asked again after this many seconds even when there are no cups.
constexpr int64_t kRankFreshSeconds = 299;

// Non-null: answered; null: the request failed (the waiting popup shows the network error).
void* answeredData(bool answered) { return answered ? reinterpret_cast<void*>(static_cast<uintptr_t>(1)) : nullptr; }

}  // namespace

// With no season end known, seasonEnd_ is 0 or -1 and nothing is left, so isSeasonEnding() is
// false and responseSeasonInfo() takes the branch that settles and commits.
int ChampionshipService::getSeasonLeftDuration() const {
    return GameDays::secondsLeft(seasonEnd_, 10, CommonServerService::getInstance()->getServerTime());
}

// The flag says that the server answered, not that it accepted the cups: a refused commit posts
// true as well, and getCommitCupErrorCode() tells the two apart.
void ChampionshipService::postCommitCup(bool answered) {
    GameDataMgr::updateEvent(EventDef::CHAMPIONSHIP_CommitCup, answeredData(answered));
}

void ChampionshipService::postRankLoad(bool answered) {
    GameDataMgr::updateEvent(EventDef::CHAMPIONSHIP_RankLoad, answeredData(answered));
}

void ChampionshipService::requestSeasonInfo() {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    // Noted before sending: the reply handler needs both ends of the round trip to estimate how
    // old the server's time is on arrival.
    seasonRequestTime_ = GetCurrentSeconds();
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/seasontime.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseSeasonInfo(code, reply); });
}

void ChampionshipService::responseSeasonInfo(int code, const std::string& body) {
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    if (!reply) {
        // The waiting screens hear of it instead of waiting for ever.
        postCommitCup(false);
        postRankLoad(false);
        return;
    }
    // Has to run before isSeasonEnding() below, which measures the time left against the corrected
    // clock. A reply without "curtime" gives -1, which is refused, and the clock keeps its offset.
    CommonServerService::getInstance()->adjustServerTime(JSONHelper::optInt64(*reply, "curtime", -1),
                                                         seasonRequestTime_, GetCurrentSeconds());
    // A season end out of range counts as none: the differences taken from it cannot overflow.
    const int64_t end = JSONHelper::optInt64(*reply, "endtime", -1);
    seasonEnd_ = CommonServerService::isSaneServerTime(end) ? end : -1;
    // A reply without the flag reads as -1 and so counts as a season change too.
    if (JSONHelper::optInt(*reply, "changeflag", -1) != 0) {
        // The server is changing seasons: nothing to settle or load now.
        postCommitCup(false);
        postRankLoad(false);
        return;
    }
    seasonId_ = JSONHelper::optInt(*reply, "season", -1);
    // With 500000 s left the stored season is compared and the cups are committed; with 700000 s
    // left, above the limit of 603000, a commit goes out just for a pending change.
    if (!isSeasonEnding()) {
        ChampionshipSaver* saver = saverOf<ChampionshipSaver>();
        // A stored id of 0 means no season was recorded yet, so the current one is adopted. Any
        // other id belongs to a season whose reward is still open: it must stay in the document
        // until responseLastRank() has compared it with the reply.
        if (saver->getSeasonId() != seasonId_) {
            if (saver->getSeasonId() != 0) {
                requestLastRank();
            } else {
                saver->setSeasonId(seasonId_);
                GameDataMgr::getInst(0)->save();
            }
        }
        requestCommitCups();
    } else if (getPendingCupChange() != 0) {
        // A battle fought early in the season is committed as well.
        requestCommitCups();
    }
    loadRankRequest();
}

int ChampionshipService::getPendingCupChange() const { return saverOf<ChampionshipSaver>()->getPendingCupChange(); }

// The stored cup count is left alone here; the change is added to it when a commit is built, and
// the server's answer then replaces the count.
void ChampionshipService::keepCupChange(int offset) {
    if (offset == 0) return;
    ChampionshipSaver* saver = saverOf<ChampionshipSaver>();
    saver->setPendingCupChange(saturatingAdd(saver->getPendingCupChange(), offset));
    // A change kept during a commit enters both the pending total and this counter. With 20 sent
    // and 15 kept since, the total is 35 and the counter 15, so the reply can settle the 20 and
    // leave the 15.
    if (committing_) keptWhileCommitting_ = saturatingAdd(keptWhileCommitting_, offset);
    // Saved at once: the change must outlive the app when no commit gets through.
    GameDataMgr::getInst(0)->save();
}

// Sends the resulting cup count, not the difference: 120 stored cups with a pending change of -20
// go out as 100.
void ChampionshipService::requestCommitCups() {
    // However many calls arrive during a commit, they set one flag and lead to one further commit.
    if (committing_) {
        // The reply on its way settles only what it carried; the rest goes with the next commit.
        commitAgain_ = true;
        return;
    }
    const int pending = getPendingCupChange();
    const int cups = saturatingAdd(saverOf<ChampionshipSaver>()->getCup(), pending);
    // A change down to no cups at all is still sent.
    if (cups == 0 && pending == 0) {
        // Nothing to commit is accepted: an error of an earlier commit must not show on this one.
        commitError_ = false;
        postCommitCup(true);
        return;
    }
    // The state of this commit is fixed before the request goes out. The pending total in the
    // document may grow before the reply comes, so the part being sent is remembered separately.
    committing_ = true;
    sentCupChange_ = pending;
    keptWhileCommitting_ = 0;
    RequestUtil* requests = RequestUtil::getInstance();
    const std::string cupsText = std::to_string(cups);
    FormBody body(requests->getPackageName());
    // The verify key is built from the same user id and cup text as the form fields; a change to
    // either has to reach both places.
    body.add("userid", userIdText_)
        .add("score", cupsText)
        .add("cversion", VERSION)
        .add("verify", requests->getVerifyKey(userIdText_, cupsText, 1));
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/seasonscore.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseCommitCups(code, reply); });
}

void ChampionshipService::responseCommitCups(int code, const std::string& body) {
    // The bookkeeping is taken over and reset before the reply is looked at, so a failed commit
    // leaves the service ready for the next one just as a good one does.
    const int sent = std::exchange(sentCupChange_, 0);
    const int keptSince = std::exchange(keptWhileCommitting_, 0);
    committing_ = false;
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    if (!reply) {
        // The cup change stays in the document for the next commit.
        postCommitCup(false);
    } else {
        // A reply without an error code reads as -1 and counts as refused.
        commitError_ = JSONHelper::optInt(*reply, "errorcode", -1) != 0;
        ChampionshipSaver* saver = saverOf<ChampionshipSaver>();
        // The server's count is stored even when it reports an error; in that case the pending
        // change is kept and added again by the next commit.
        if (reply->find("score") != nullptr) {
            saver->setCup(JSONHelper::optInt(*reply, "score", 0));
            if (!commitError_) {
                // The pending total must still be what was sent plus what was kept since. With 20
                // and 15 it has to be 35, and 15 remain. Any other total belongs to different
                // document contents, from which the sent part must not be taken.
                if (saver->getPendingCupChange() == saturatingAdd(sent, keptSince)) {
                    saver->setPendingCupChange(keptSince);
                } else {
                    QV_LOGW("championship: the document was replaced during the cup commit; its change stays");
                }
            }
            ChampionshipMgr::getInst()->reLocateBattleStage();
        } else {
            QV_LOGW("championship: the cup commit reply carries no score; the cups stay as they are");
        }
        GameDataMgr::getInst(0)->save();
        postCommitCup(true);
        lastCommitTime_ = GetCurrentSeconds();
    }
    // Comes last because requestCommitCups() reads the stored cups and the pending change afresh;
    // started earlier, it would send a change that this reply has just settled. After a failure it
    // carries the unsettled change again. The flag is cleared first, so one request gives one
    // repeat.
    if (std::exchange(commitAgain_, false)) requestCommitCups();
}

void ChampionshipService::requestLastRank() {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("userid", saverOf<AccountSaver>()->getServerUserId()).add("cversion", VERSION);
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/seasonlastrank.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseLastRank(code, reply); });
}

void ChampionshipService::responseLastRank(int code, const std::string& body) {
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    // Leaving here keeps the old season id in the document, so the next season info outside the
    // ending window asks for the rank again. A missing error code reads as 1, a failure.
    if (!reply || JSONHelper::optInt(*reply, "errorcode", 1) != 0) return;
    const int lastRank = JSONHelper::optInt(*reply, "lastrank", -1);
    const int lastSeason = JSONHelper::optInt(*reply, "lastseason", 1);
    ChampionshipSaver* saver = saverOf<ChampionshipSaver>();
    // The reward belongs to the season the document still names. With 7 stored, 8 current and a
    // reply of season 7, rank 12, the mail is added and 8 is stored. A second such reply finds 8
    // and adds no mail.
    if (lastSeason == saver->getSeasonId() && lastRank > 0) {
        const ItemAmounts items = ChampionshipMgr::getInst()->getSeasonReward(lastSeason, lastRank);
        if (!items.empty()) MailMgr::getInst()->addItem(SEASON_REWARD_MAIL, items, lastRank);
    }
    // Stored even when there was no rank or no reward, which ends the asking for this season.
    saver->setSeasonId(seasonId_);
    GameDataMgr::getInst(0)->save();
}

int ChampionshipService::loadRankRequest() {
    rankLoaded_ = false;
    rankLoadFinished_ = false;
    const int cups = saverOf<ChampionshipSaver>()->getCup();
    // Without cups, a list loaded 299 s ago is kept and one loaded 300 s ago is asked for again.
    // loadRankRequestReset() sets the load time to 0, which makes the list count as old.
    if (cups != 0 || GetCurrentSeconds() - lastRankLoadTime_ > kRankFreshSeconds) {
        loadRankRequest(userIdText_, cups);
        return 1;
    }
    postRankLoad(true);
    return 0;
}

void ChampionshipService::loadRankRequest(const std::string& userId, int cups) {
    RequestUtil* requests = RequestUtil::getInstance();
    const std::string cupsText = std::to_string(cups);
    FormBody body(requests->getPackageName());
    body.add("userid", userId)
        .add("score", cupsText)
        .add("cversion", VERSION)
        .add("verify", requests->getVerifyKey(userId, cupsText, 1));
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/seasonrank.php", body.str(),
                               [this](const int& code, const std::string& reply) { loadRankResponse(code, reply); });
}

void ChampionshipService::loadRankResponse(int code, const std::string& body) {
    // Set for every outcome, while rankLoaded_ needs a readable reply. An answer that cannot be
    // parsed still posts true below, so isRankLoaded() is what shows whether there is data.
    rankLoadFinished_ = true;
    if (code != 0) {
        postRankLoad(false);
        return;
    }
    if (const std::optional<engine::JsonNode> reply = ServerReply::parse(body)) {
        const int playerId = MStringUtils::toInt32(userIdText_);
        if (const engine::JsonNode* me = reply->find("me")) parseMeInfo(*me);
        // A reply without "rank" keeps the previous list and the previous global rank.
        if (reply->find("rank") != nullptr)
            lastGlobalRank_ = parseRanklist(JSONHelper::optArray(*reply, "rank"), globalList_, playerId);
        // Stamped after a parsed reply, so a failed load does not make the old list count as
        // fresh.
        lastRankLoadTime_ = GetCurrentSeconds();
        rankLoaded_ = true;
    }
    postRankLoad(true);
}

// The reply supplies score and rank; id, name and icon come from the player's own document.
void ChampionshipService::parseMeInfo(const engine::JsonNode& me) {
    const AccountSaver* account = saverOf<AccountSaver>();
    me_.score = JSONHelper::optInt(me, "score", -1);
    me_.rank = JSONHelper::optInt(me, "rank", -1);
    me_.userId = account->getServerUserId();
    me_.name = GameDataMgr::getInst(0)->getPlayerName();
    me_.icon = account->getAnonymousIcon();
    me_.rankType = RankItemData::TYPE_CHAMPIONSHIP;
}

int ChampionshipService::parseRanklist(const engine::JsonNode& rows, RankList& list, int userId) {
    clearList(list);
    int found = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::JsonNode& row = rows.at(i);
        auto item = std::make_unique<RankItemData>();
        item->userId = JSONHelper::optInt(row, "userid", -1);
        item->name = JSONHelper::optString(row, "name");
        item->score = JSONHelper::optInt(row, "score", 0);
        item->rank = JSONHelper::optInt(row, "rank", -1);
        item->icon = JSONHelper::optInt(row, "icon", 1);
        item->rankType = RankItemData::TYPE_CHAMPIONSHIP;
        if (item->userId == userId) found = item->rank;
        list.push_back(std::move(item));
    }
    // Rank -1 means unranked. Ranks 3, -1, 1 become 1, 3, -1; equal ranks and unranked rows keep
    // the server's order because the sort is stable.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->rank != -1 && (b->rank == -1 || a->rank < b->rank);
    });
    return found;
}

void ChampionshipService::clearList(RankList& list) { list.clear(); }

void ChampionshipService::initSeasonRewardItems(int seasonId, int rank) {
    (void)seasonId;
    (void)rank;
    seasonRewardItems_.clear();
}

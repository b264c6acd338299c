/*
 * Estimates the server's time as an offset from the device clock and keeps the rating and discount
 * settings that arrive in the same reply. A load starts in init(); responseServerTime() checks the
 * answer, corrects the offset, stores the settings and ends in finish(), and failures reach the
 * same end through handleFailure(). adjustServerTime() is also open to other requests that know
 * when they were sent. The strict flag stored with the callback decides whether a failed load
 * still runs it.
 */
#include "net/CommonServerService.h"

#include <optional>

#include "base/util/EventDef.h"
#include "base/util/FileHelper.h"
#include "base/util/GameClock.h"
#include "base/util/JSONHelper.h"
#include "base/util/LocalTime.h"
#include "config/ConfigMath.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/base/Log.h"
#include "managers/ManagerDocs.h"
#include "managers/ShopMgr.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 9999-12-31 23:59:59 UTC.
constexpr int64_t kLatestServerTime = 253402300799;

}  // namespace

CommonServerService::CommonServerService() {
    // Done on the first getInstance() call; the instance is static, so the registered pointer
    // stays valid while the game runs.
    ServerClock::setSource(this);
    ServerDiscount::setSource(this);
}

CommonServerService* CommonServerService::getInstance() {
    static CommonServerService instance;
    return &instance;
}

int64_t CommonServerService::getServerTime() { return GetCurrentSeconds() - timeOffset_; }

// Counts local calendar days, not spans of 24 hours. With an offset of 3600, t = 860300 falls on
// day 9 and a server time of 860500 on day 10, so 200 s give 1. A time not yet past, or a clock
// never corrected, gives 0.
int CommonServerService::getDayNum(int64_t t) {
    const int64_t server = getServerTime();
    if (t >= server || !corrected_) return 0;
    const int64_t offset = LocalTime::utcOffset(t);
    return static_cast<int>((server + offset) / kSecondsPerDay - (t + offset) / kSecondsPerDay);
}

bool CommonServerService::init(Callback callback, bool strict) {
    if (loading_) {
        // The strictness of the load on its way decides, not the argument. A strict load turns the
        // new caller away; otherwise the new callback runs at once and the stored one still waits
        // for the reply.
        if (strict_) return false;
        if (callback) callback();
        return true;
    }
    writablePath_ = FileHelper::getWritablePath();
    callback_ = std::move(callback);
    strict_ = strict;
    loadServerTime();
    return true;
}

void CommonServerService::loadServerTime() {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("version", 2).add("client", 1);
    lastRequestTime_ = GetCurrentSeconds();
    requests->addNormalRequest(ServerConstants::getCommonServer() + "p.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseServerTime(code, reply); });
    loading_ = true;
}

void CommonServerService::startServerTimeRequest(Callback callback, bool strict) {
    callback_ = std::move(callback);
    strict_ = strict;
    lastRequestTime_ = GetCurrentSeconds();
    loading_ = true;
}

bool CommonServerService::isSaneServerTime(int64_t t) { return t > 0 && t <= kLatestServerTime; }

bool CommonServerService::adjustServerTime(int64_t server, int64_t requested, int64_t now) {
    if (!isSaneServerTime(server)) {
        QV_LOGW("server time: %lld is out of range; the clock keeps its offset", static_cast<long long>(server));
        return false;
    }
    const int64_t half = (now - requested) / 2;
    // Half the round trip is taken as the age of the server's time. Sent at 1000, answered at 1010
    // with 5000: the offset is 1010 - 5 - 5000 + 1 = -3994, and the server time reads 5004.
    timeOffset_ = now - half - server + 1;
    lastLocalTime_ = GetCurrentSeconds();
    corrected_ = true;
    return true;
}

void CommonServerService::responseServerTime(int code, const std::string& body) {
    loading_ = false;
    if (code != 0) {
        handleFailure();
        return;
    }
    const std::optional<engine::JsonNode> reply = ServerReply::parse(body);
    if (!reply) {
        QV_LOGW("server time: the reply is not JSON; the clock keeps its offset");
        handleFailure();
        return;
    }
    const engine::JsonNode& root = *reply;
    const int64_t serverTime = JSONHelper::optInt64(root, "currenttime", -1);
    if (!isSaneServerTime(serverTime)) {
        QV_LOGW("server time: the reply has no time; the clock keeps its offset");
        handleFailure();
        return;
    }
    adjustServerTime(serverTime, lastRequestTime_, GetCurrentSeconds());
    // Told after the offset is set, so that the shop works with the corrected time.
    ShopMgr::getInstance()->onServerTimeSynced();
    const engine::JsonNode rate = JSONHelper::opt(root, "rate");
    rateShow_ = JSONHelper::optBool(rate, "show", false);
    rateReward_ = JSONHelper::optInt(rate, "reward", -1);
    rateStart_ = JSONHelper::optInt(rate, "start", -1);
    rateInterval_ = JSONHelper::optInt(rate, "interval", -1);
    const engine::JsonNode discount = JSONHelper::opt(root, "discount");
    discountExtra_ = JSONHelper::optInt(discount, "extra", -1);
    discountStart_ = JSONHelper::optInt64(discount, "starttime", -1);
    // Each good reply replaces all settings. One without a discount leaves start and end at -1,
    // which isInDiscount() never matches with a valid time.
    discountEnd_ = JSONHelper::optInt64(discount, "endtime", -1);
    if (!discountImageUrl_.empty()) downloadImage(discountImageUrl_);
    finish(true, true);
}

void CommonServerService::handleFailure() {
    if (!strict_ && lastLocalTime_ == -1) lastLocalTime_ = 0;
    // A strict load leaves its callback uncalled on failure, but the event is still posted, with
    // null, so listeners do not wait on.
    finish(!strict_, false);
}

void CommonServerService::finish(bool callBack, bool synced) {
    if (callBack && callback_) callback_();
    // Listeners (the waiting popup) take non-null data as success.
    bool loaded = true;
    GameDataMgr::updateEvent(EventDef::CommonService_loadTime, synced ? &loaded : nullptr);
}

bool CommonServerService::isRateShow() {
    const PlayerSaver* player = saverOf<PlayerSaver>();
    if (player->getRated()) return false;
    if (subtractSaturating(getServerTime(), player->getRateTime()) < rateInterval_) return false;
    // The player must be past the start stage: with a start of 5, stage 6 is the first that
    // qualifies.
    if (GameDataMgr::getInst(0)->getMissionSaver()->getStageId() <= rateStart_) return false;
    return rateShow_;
}

bool CommonServerService::isInDiscount() {
    const int64_t now = getServerTime();
    // Both ends belong to the discount period.
    return discountStart_ <= now && now <= discountEnd_;
}

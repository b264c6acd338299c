// The rank service's score commit: "zombie/saveuserscore.php" and "zombie/saveuserinfo.php".

#include <optional>

#include "base/util/GameClock.h"
#include "document/AccountSaver.h"
#include "document/CombatItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/MaterialSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/json/JsonWriter.h"
#include "managers/ManagerDocs.h"
#include "managers/MissionManager.h"
#include "managers/PlayerMgr.h"
#include "managers/UIDataMgr.h"
#include "net/FormBody.h"
#include "net/RankService.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"

namespace {

// Indexes for getCombatItem; they differ from the rank types 101 and 102 under which the same
// scores are sent.
constexpr int kCombatSurvive = 1;
constexpr int kCombatBossrush = 2;

}  // namespace

void RankService::commitScore() {
    std::map<int, int> scores;
    const PlayerSaver* player = saverOf<PlayerSaver>();
    const int honorLevel = player->getHonorLevel();
    // Level and progress share one number: level 12 with a percent of 40 gives 1240, so a higher
    // level outranks progress within a lower one as long as the percent stays below 100.
    scores[RankItemData::TYPE_USERLEVEL] =
        honorLevel * 100 + PlayerMgr::getInstance()->getHonorPercent(honorLevel, player->getHonorExp());
    MissionStageSaver* missions = GameDataMgr::getInst(0)->getMissionSaver();
    const int stageId = missions->getStageId();
    const int fullExp = MissionManager::getInstance()->getMainMissionFullExp(stageId);
    // Multiplied before the integer division, which would otherwise drop the fraction: 30 of 80
    // gives 3000 / 80 = 37, and stage 5 then scores 537. A full amount of 0 counts as no progress
    // instead of dividing by zero.
    const int fraction = fullExp == 0 ? 0 : missions->getDifficultExp(0) * 100 / fullExp;
    scores[RankItemData::TYPE_STAGE] = stageId * 100 + fraction;
    scores[RankItemData::TYPE_POWER] = UIDataMgr::getInst(0)->getTotalCapacity();
    const int survive = missions->getCombatItem(kCombatSurvive)->getScore();
    // A score below 1 is left out of the request rather than sent as 0; the same holds for the
    // other combat score.
    if (survive >= 1) scores[RankItemData::TYPE_SURVIVE] = survive;
    const int bossrush = missions->getCombatItem(kCombatBossrush)->getScore();
    if (bossrush >= 1) scores[RankItemData::TYPE_BOSSRUSH] = bossrush;
    if (!scores.empty()) requestSaveScore(scores);
}

std::string RankService::getScoreArray(const std::map<int, int>& scores) const {
    engine::JsonNode object = engine::JsonNode::object();
    for (const auto& [type, score] : scores) {
        const std::string name = getTypeName(type);
        if (!name.empty()) object.add(name, engine::JsonNode::integer(score));
    }
    return engine::writeJson(object);
}

void RankService::requestSaveScore(const std::map<int, int>& scores) {
    // Without an id this commit is dropped, not queued. The commit time stays untouched, so a
    // later call can send as soon as the registration has stored an id.
    const int id = userId();
    if (id < 0) return;
    const int64_t now = GetCurrentSeconds();
    // Zero means nothing was committed yet. After a commit at second 100, calls up to second 129
    // are skipped and one at 130 passes.
    if (lastScoreCommitTime_ != 0 && now - lastScoreCommitTime_ <= SCORE_COMMIT_QUIET_SECONDS) return;
    // Summed in 64 bits, since several int scores together can exceed the int range.
    int64_t sum = 0;
    for (const auto& entry : scores) sum += entry.second;
    RequestUtil* requests = RequestUtil::getInstance();
    const std::string idText = std::to_string(id);
    FormBody body(requests->getPackageName());
    // The server's protocol signs the sum of the scores only, not the scores themselves.
    body.add("userid", idText)
        .add("type2scores", getScoreArray(scores))
        .add("verify", requests->getVerifyKey(idText, std::to_string(sum)));
    requests->addNormalRequest(ServerConstants::getCommonServer() + "zombie/saveuserscore.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseSaveScore(code, reply); });
    // Set when the request is queued, not when it succeeds, so a failed commit also starts the
    // quiet time.
    lastScoreCommitTime_ = now;
    // Sent only behind a score commit that went out, so the totals share its quiet time.
    requestSaveUserInfo();
}

void RankService::responseSaveScore(int code, const std::string& body) {
    if (!ServerReply::parse(code, body)) return;
    // A refusal ("errorcode") still reloads the rankings.
    requestGetDayRank(rankTypes_);
}

void RankService::requestSaveUserInfo() {
    const int id = userId();
    if (id < 0) return;
    const MaterialSaver* materials = saverOf<MaterialSaver>();
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("userid", id)
        .add("usecoin", materials->getUseCoin())
        .add("getcoin", materials->getGetCoin())
        .add("usegem", materials->getUseCrystal())
        .add("getgem", materials->getGetCrystal())
        .add("vipexp", saverOf<PlayerSaver>()->getVipExp());
    requests->addNormalRequest(
        ServerConstants::getCommonServer() + "zombie/saveuserinfo.php", body.str(),
        [this](const int& code, const std::string& reply) { responseSaveUserInfo(code, reply); });
}

// Neither success nor failure changes any state here; the next commit reads the totals afresh from
// the savers.
void RankService::responseSaveUserInfo(int code, const std::string& body) {
    (void)code;
    (void)body;
}

/*
 * Passes the battle model's requests on to objects that higher layers register at run time, so the
 * model does not depend on those layers. The setters store plain pointers in globals shared by all
 * callers; nothing here owns or frees them. Each request tests its pointer first and falls back to
 * a default or a logged skip when it is null.
 */
#include "battle/model/BattleServices.h"

#include "base/util/FileHelper.h"
#include "engine/base/Log.h"
#include "managers/MissionManager.h"

namespace {

SelectedDifficulty* g_difficulty = nullptr;
DocumentUpload* g_upload = nullptr;
// The warning flags are not reset by the setters, so a service that is registered and removed
// again brings no second warning.
bool g_warnedDifficulty = false;
bool g_warnedUpload = false;
ChampionshipTransport* g_transport = nullptr;
ScoreCommit* g_scores = nullptr;
bool g_warnedTransport = false;
bool g_warnedScores = false;

}  // namespace

void BattleServices::setSelectedDifficulty(SelectedDifficulty* source) { g_difficulty = source; }

void BattleServices::setDocumentUpload(DocumentUpload* upload) { g_upload = upload; }

int BattleServices::selectedDifficulty() {
    if (!g_difficulty) {
        if (!g_warnedDifficulty) QV_LOGW("battle: no difficulty selection registered; the normal difficulty is used");
        g_warnedDifficulty = true;
        return 0;
    }
    const int difficulty = g_difficulty->getDifficultTabId();
    // A tab of 3, say, gives 0. This is logged at each call, unlike a missing source.
    if (difficulty < 0 || difficulty > 2) {
        QV_LOGE("battle: difficulty %d does not exist; the normal difficulty is used", difficulty);
        return 0;
    }
    return difficulty;
}

void BattleServices::uploadDocument(bool force) {
    if (g_upload) {
        g_upload->uploadDocument(force);
        return;
    }
    if (!g_warnedUpload) QV_LOGW("battle: no document upload registered; the cloud copy is not updated");
    g_warnedUpload = true;
}

void BattleServices::setChampionshipTransport(ChampionshipTransport* transport) { g_transport = transport; }

void BattleServices::setScoreCommit(ScoreCommit* commit) { g_scores = commit; }

std::string BattleServices::downloadPath() {
    if (g_transport) return g_transport->getDownloadPath();
    return FileHelper::getWritablePath() + DOWNLOAD_FILE;
}

void BattleServices::uploadReplay(const std::string& path) {
    if (g_transport) {
        g_transport->uploadReplay(path);
        return;
    }
    if (!g_warnedTransport) QV_LOGW("battle: no championship transport registered; the replay is not uploaded");
    g_warnedTransport = true;
}

void BattleServices::keepCupChange(int offset) {
    if (g_transport) {
        g_transport->keepCupChange(offset);
        return;
    }
    // Logged every time and without a flag, because each call carries a different change that
    // would be lost.
    QV_LOGW("battle: no championship transport registered; a cup change of %d is not kept", offset);
}

void BattleServices::commitScore() {
    if (g_scores) {
        g_scores->commitScore();
        return;
    }
    if (!g_warnedScores) QV_LOGW("battle: no leaderboard registered; the score is not committed");
    g_warnedScores = true;
}

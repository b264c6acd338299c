// The championship duel: the match request, the opponent's recording download and the upload
// of the player's own recording.

#include <cstdint>
#include <optional>

#include "base/util/EventDef.h"
#include "base/util/FileHelper.h"
#include "base/util/JSONHelper.h"
#include "battle/model/BattleReplayFile.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BattleServices.h"
#include "document/AccountSaver.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "managers/ManagerDocs.h"
#include "net/ChampionshipService.h"
#include "net/FormBody.h"
#include "net/PlayerService.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"
#include "net/UrlPath.h"

ChampionshipService::ChampionshipService() {
    const std::string writable = FileHelper::getWritablePath();
    uploadPath_ = writable + UPLOAD_NAME;
    downloadPath_ = writable + DOWNLOAD_NAME;
    BattleServices::setChampionshipTransport(this);
}

ChampionshipService* ChampionshipService::getInst() {
    static ChampionshipService instance;
    return &instance;
}

void ChampionshipService::init() {
    const int id = PlayerService::getInstance()->getUserId();
    if (id > 0) userIdText_ = std::to_string(id);
}

void ChampionshipService::matchReplay() {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("userid", saverOf<AccountSaver>()->getServerUserId())
        .add("version", BattleReplayModel::VERSION)
        .add("time", MATCH_TIME);
    requests->addNormalRequest(ServerConstants::getChampionshipMatch(), body.str(),
                               [this](const int& code, const std::string& reply) { responseMatchReplay(code, reply); });
}

void ChampionshipService::responseMatchReplay(int code, const std::string& body) {
    if (code != 0) {
        onMatchFinished(false);
        return;
    }
    const std::optional<engine::JsonNode> reply = ServerReply::parse(body);
    int result = -1;
    if (reply && !reply->empty()) {
        newRandom_ = JSONHelper::optBool(*reply, "need", false);
        battleId_ = JSONHelper::optString(*reply, "battleid");
        result = JSONHelper::optInt(*reply, "errorcode", -1);
    }
    if (result == 0 && !battleId_.empty()) {
        downloadReplay();
        return;
    }
    // No recording to fight: the battle side puts a robot copy of the player in its place. The
    // path is settled before the event, so listeners see the final state.
    downloadPath_ = NO_REPLAY;
    onMatchFinished(true);
}

void ChampionshipService::downloadReplay() {
    downloadPath_ = FileHelper::getWritablePath() + DOWNLOAD_NAME;
    RequestUtil::getInstance()->addDownloadRequest(
        ServerConstants::getChampionshipDownload() + UrlPath::escapeSegment(battleId_), downloadPath_, "",
        [this](const int& code, const std::string& reply) { responseDownloadReplay(code, reply); },
        MAX_RECORDING_BYTES);
}

void ChampionshipService::responseDownloadReplay(int code, const std::string& body) {
    if (code != 0) {
        onMatchFinished(false);
        return;
    }
    const std::optional<engine::JsonNode> reply = ServerReply::parse(body);
    const bool stored = reply && JSONHelper::optBool(*reply, RequestUtil::KEY_DOWNLOAD_SUCCESS, false);
    BattleReplayModel check;
    if (!stored || !BattleReplayFile::read(downloadPath_, check)) {
        // Whatever arrived is no recording: fought as a match without one.
        QV_LOGW("championship: the downloaded recording was refused; a robot copy is fought");
        engine::FileUtils::getInstance().removeFile(downloadPath_);
        downloadPath_ = NO_REPLAY;
    }
    onMatchFinished(true);
}

void ChampionshipService::onMatchFinished(bool ok) {
    // The value itself is the data, not a pointer to it.
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::CHAMPIONSHIP_Match,
                                                          reinterpret_cast<void*>(static_cast<uintptr_t>(ok ? 1 : 0)));
}

void ChampionshipService::uploadReplay(const std::string& path) {
    if (uploading_) {
        // Sent when the upload on its way is done; a later recording replaces it meanwhile.
        waitingUpload_ = path;
        return;
    }
    startUpload(path);
}

void ChampionshipService::startUpload(const std::string& path) {
    // The transfer reads its file on its own thread: it gets a folder of its own, so that the next
    // recording written to the path cannot change it. The file keeps its name for the form.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const size_t slash = path.rfind('/');
    const std::string folder = FileHelper::getWritablePath() + UPLOADING_FOLDER;
    const std::string sending = folder + (slash == std::string::npos ? path : path.substr(slash + 1));
    if (!files.createDirectory(folder) || !files.renameFile(path, sending)) {
        QV_LOGW("championship: the recording could not be moved for its upload; not uploaded");
        files.removeFile(path);
        return;
    }
    uploading_ = true;
    RequestUtil::getInstance()->addUploadRequest(
        ServerConstants::getChampionshipUpload(), sending,
        [this](const int& code, const std::string& reply) { responseUploadReplay(code, reply); });
}

void ChampionshipService::responseUploadReplay(int code, const std::string& body) {
    (void)code;
    (void)body;
    uploading_ = false;
    if (!waitingUpload_) return;
    const std::string path = std::move(*waitingUpload_);
    waitingUpload_.reset();
    startUpload(path);
}

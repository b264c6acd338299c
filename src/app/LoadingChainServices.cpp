#include "app/LoadingChainServices.h"

#include "config/ConfigDocumentFile.h"
#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"

namespace {

LoadingChainServices* s_installed = nullptr;

// Transport code of a request that could not be sent.
constexpr int TRANSPORT_FAILED = -1;

void nextFrame(std::function<void()> function) {
    engine::Director::getInstance()->getScheduler()->performInNextFrame(std::move(function));
}

}  // namespace

void LoadingChainServices::install(LoadingChainServices* services) { s_installed = services; }

LoadingChainServices& LoadingChainServices::get() {
    static OfflineChainServices offline;
    return s_installed != nullptr ? *s_installed : offline;
}

void OfflineChainServices::initConfig() {
    ConfigsManager::getInstance()->init();
    const std::string texts = StringManager::getInstance()->getLanguageFilePath();
    if (!loadConfigDocumentFile(texts)) QV_LOGE("loading: the texts %s could not be loaded", texts.c_str());
}

void OfflineChainServices::requestServerTime(std::function<void()> callback) {
    QV_LOGI("loading: no request layer; the game runs offline (server time not corrected)");
    CommonServerService::getInstance()->startServerTimeRequest(std::move(callback), false);
    nextFrame([] { CommonServerService::getInstance()->responseServerTime(TRANSPORT_FAILED, ""); });
}

void OfflineChainServices::updateConfig(std::function<void()> callback) {
    nextFrame([callback] {
        const std::string writable = engine::FileUtils::getInstance().getWritablePath() + WRITABLE_CONFIG;
        bool loaded = engine::FileUtils::getInstance().isFileExist(writable) && loadConfigDocumentFile(writable);
        if (loaded) {
            QV_LOGI("loading: offline, configuration from the writable copy");
        } else {
            loaded = loadConfigDocumentFile(PACKAGE_CONFIG);
            if (loaded) QV_LOGI("loading: offline, configuration from the package");
        }
        if (!loaded) {
            QV_LOGE("loading: no configuration could be loaded; the game cannot start");
            return;
        }
        callback();
    });
}

void OfflineChainServices::loadPlayer(std::function<void(bool)> callback) {
    nextFrame([callback] {
        QV_LOGI("loading: offline, the player is not registered");
        callback(false);
    });
}

void OfflineChainServices::initRanking() { QV_LOGI("loading: offline, no ranking"); }

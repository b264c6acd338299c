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

void nextFrame(std::function<void()> function) {
    engine::Director::getInstance()->getScheduler()->performInNextFrame(std::move(function));
}

}  // namespace

void LoadingChainServices::install(LoadingChainServices* services) { s_installed = services; }

LoadingChainServices& LoadingChainServices::get() {
    static GameChainServices game;
    return s_installed != nullptr ? *s_installed : game;
}

void GameChainServices::initConfig() {
    ConfigsManager::getInstance()->init();
    const std::string texts = StringManager::getInstance()->getLanguageFilePath();
    if (!loadConfigDocumentFile(texts)) QV_LOGE("loading: the texts %s could not be loaded", texts.c_str());
}

void GameChainServices::requestServerTime(std::function<void()> callback) {
    CommonServerService::getInstance()->init(
        [callback] {
            if (!CommonServerService::getInstance()->isServerTimeCorrected()) {
                QV_LOGI("loading: the game server gave no time; the game runs offline on the device clock");
            }
            if (callback) callback();
        },
        false);
}

void GameChainServices::updateConfig(std::function<void()> callback) {
    nextFrame([callback] {
        const std::string writable = engine::FileUtils::getInstance().getWritablePath() + WRITABLE_CONFIG;
        bool loaded = engine::FileUtils::getInstance().isFileExist(writable) && loadConfigDocumentFile(writable);
        // No configuration update service yet: the stored copy, else the package's.
        if (loaded) {
            QV_LOGI("loading: no configuration update; the configuration of the writable copy");
        } else {
            loaded = loadConfigDocumentFile(PACKAGE_CONFIG);
            if (loaded) QV_LOGI("loading: no configuration update; the configuration of the package");
        }
        if (!loaded) {
            QV_LOGE("loading: no configuration could be loaded; the game cannot start");
            return;
        }
        callback();
    });
}

void GameChainServices::loadPlayer(std::function<void(bool)> callback) {
    nextFrame([callback] {
        QV_LOGI("loading: no registration service yet; the player plays unregistered");
        callback(false);
    });
}

void GameChainServices::initRanking() { QV_LOGI("loading: no ranking service yet"); }

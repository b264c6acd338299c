/*
 * Holds the switch between the game's own loading steps and an installed replacement, and forwards
 * the game's steps to the network services. get() decides at each call, so a replacement has to be
 * installed before the step it should answer.
 */
#include "app/LoadingChainServices.h"

#include "engine/base/Log.h"
#include "net/CommonServerService.h"
#include "net/GameCfgService.h"
#include "net/PlayerService.h"
#include "net/RankService.h"

namespace {

LoadingChainServices* s_installed = nullptr;

}  // namespace

void LoadingChainServices::install(LoadingChainServices* services) { s_installed = services; }

LoadingChainServices& LoadingChainServices::get() {
    // Built on the first call and kept, so passing null to install() brings the game's side back
    // at any time.
    static GameChainServices game;
    return s_installed != nullptr ? *s_installed : game;
}

void GameChainServices::initConfig() { GameCfgService::getInstance()->init(); }

void GameChainServices::requestServerTime(std::function<void()> callback) {
    CommonServerService::getInstance()->init(
        [callback] {
            // A missing server time is only logged; the callback below runs either way, which
            // keeps the chain moving offline.
            if (!CommonServerService::getInstance()->isServerTimeCorrected()) {
                QV_LOGI("loading: the game server gave no time; the game runs offline on the device clock");
            }
            if (callback) callback();
        },
        false);
}

void GameChainServices::updateConfig(std::function<void()> callback) {
    GameCfgService::getInstance()->updateCfg(std::move(callback));
}

void GameChainServices::loadPlayer(std::function<void(bool)> callback) {
    PlayerService::getInstance()->loadPlayer(std::move(callback));
}

void GameChainServices::initRanking() { RankService::getInstance()->init(); }

/*
 * Runs the start of the game as a chain of callbacks: the server time's answer starts the
 * configuration update, the loaded configuration starts the document step, and that step leads to
 * player registration, which sets the flag read through isLoadFinished(). A step whose callback
 * does not come holds the chain where it is. The document step can also be entered by itself once
 * the document is in memory, so it sets the savers up again and repeats the repairs of check().
 * Savers are looked up by name where they are needed and can be null.
 */
#include "app/GameController.h"

#include <algorithm>

#include "app/LoadingChainServices.h"
#include "base/SoundManager.h"
#include "battle/model/MonsterSpriteData.h"
#include "battle/model/RandomManager.h"
#include "document/AccessorySaver.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/GameSecurity.h"
#include "document/MineItemSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "document/WeaponItemSaver.h"
#include "engine/base/Log.h"
#include "managers/AchievementMgr.h"
#include "managers/ChampionshipMgr.h"
#include "managers/CombatMgr.h"
#include "managers/DailySignMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/MineMgr.h"
#include "managers/MissionManager.h"
#include "managers/ShopMgr.h"
#include "managers/StringManager.h"
#include "managers/WeaponMgr.h"
#include "net/RequestUtil.h"
#include "net/ServerSettings.h"
#include "net/Updater.h"
#include "platform/AndroidAppJniUtil.h"
#include "platform/IAPHelper.h"
#include "platform/PlatformHelper.h"
#include "platform/SocialStartup.h"
#include "platform/StatisticsService.h"
#include "scenes/AnimationMgr.h"
#include "scenes/UIDataCache.h"
#include "ui/RedDotMgr.h"

namespace {

constexpr int MINE_WORKERS = 102;

// dynamic_cast gives null both for a missing saver and for one of another class, so one null test
// at the caller covers both cases.
template <class T>
T* saverOf(const char* name) {
    return dynamic_cast<T*>(GameDataMgr::getInst(0)->getSaver(name));
}

}  // namespace

GameController* GameController::getInstance() {
    static GameController instance;
    return &instance;
}

void GameController::init() {
    loadFinished_ = false;
    G_XorKey = RandomManager::getGameNextInt(1000000000);
    RequestUtil::getInstance()->init(ServerSettings::get().signingKey);
    SoundManager::getInstance()->init();
    AnimationMgr::getInstance()->init();
    MonsterSpriteData::getInstance()->init();
    StringManager::getInstance()->init();
    StatisticsService::getInstance()->init();
    Updater::getInstance()->start();
    LoadingChainServices::get().initConfig();
    // Last on purpose: the answer leads on to updateConfig(), which needs the registry set up by
    // initConfig(). Capturing this is sound because the controller is a static that outlives the
    // request.
    LoadingChainServices::get().requestServerTime([this] { onSettingLoaded(); });
}

// Reached with or without a server time. If no configuration can be loaded, onConfigLoaded() does
// not run and loadFinished_ stays false.
void GameController::onSettingLoaded() {
    LoadingChainServices::get().updateConfig([this] { onConfigLoaded(); });
}

void GameController::onConfigLoaded() {
    GameDocument::getInstance()->init();
    GameDocument::getInstance()->load();
    GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
    // The social data transport, its data listener, both account wrappers and the Facebook login.
    SocialStartup::onConfigLoaded();
    onDocumentLoaded();
}

void GameController::onDocumentLoaded() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    // A restart with an adopted cloud copy enters here without passing onConfigLoaded(), so the
    // savers are set up from the current document before the lookups below.
    data->setup(GameDocument::getInstance());
    AccountSaver* account = saverOf<AccountSaver>(AccountSaver::NAME);
    PlayerSaver* player = saverOf<PlayerSaver>(PlayerSaver::NAME);
    if (account != nullptr) AndroidAppJniUtil::setAccountId(account->getAnonymousId().c_str());
    IAPHelper::getInstance()->checkPayCache();
    // At start the server time is answered before the document is set up.
    ShopMgr::getInstance()->onDocumentLoaded();
    WeaponMgr::initData();
    UIDataCache::getInstance()->snapshotPlayer();
    UIDataCache::getInstance()->snapshotMission();
    MissionManager::getInstance()->init();
    CombatMgr::getInst()->updateNum();
    StatisticsService::getInstance()->onDocumentLoaded();
    // A server user id of 1 or more skips registration and finishes the chain at once; 0, or no
    // account saver, asks loadPlayer() first. The callback drops its bool, so a failed
    // registration ends the loading too.
    if (account == nullptr || account->getServerUserId() < 1) {
        LoadingChainServices::get().loadPlayer([this](bool) { onPlayerRegistered(); });
    } else {
        onPlayerRegistered();
    }
    if (player != nullptr) {
        SoundManager::getInstance()->setMusic(player->getMusic());
        SoundManager::getInstance()->setSound(player->getSound());
    }
    DailySignMgr::getInstance()->init();
    data->checkWeaponUnlock();
    MineMgr::getInst()->init();
    // Ahead of RedDotMgr's init, so that whatever it reads has already been repaired.
    check();
    RedDotMgr::getInstance()->init();
    // Integer division: 125 points are reported as 12, and a missing player saver as 0.
    PlatformHelper::af_logincompleted(player != nullptr ? player->getVipExp() / 10 : 0);
}

void GameController::onPlayerRegistered() {
    loadFinished_ = true;
    LoadingChainServices::get().initRanking();
}

void GameController::check() {
    GameDataMgr* data = GameDataMgr::getInst(0);
    if (PlayerSaver* player = saverOf<PlayerSaver>(PlayerSaver::NAME)) {
        player->setAutoAtk(false);
        player->setEnableAutoAtk(false);
    }
    if (MineSaver* mine = saverOf<MineSaver>(MineSaver::NAME)) {
        // Rebuilds the total from its parts, the workers held as material and those assigned to
        // mines: 5 held and mines with 3 and 2 give 10 before the cap. Mines at level 0 and counts
        // below 1 add nothing. The sum is 64-bit so that it is capped before it is narrowed to
        // int.
        int64_t total = data->getMaterial(MINE_WORKERS);
        for (const auto& entry : mine->getItems()) {
            const MineItemSaver* item = entry.second.get();
            if (item != nullptr && item->getLevel() > 0 && item->getWorkerNum() > 0) total += item->getWorkerNum();
        }
        mine->setWorkerTotal(static_cast<int>(std::min<int64_t>(total, MineMgr::MAX_WORKER_TOTAL)));
    }
    AccessorySaver* accessories = saverOf<AccessorySaver>(AccessorySaver::NAME);
    std::vector<int> weapons = WeaponMgr::getCannons();
    for (int tower : WeaponMgr::getTowers()) weapons.push_back(tower);
    for (int id : weapons) {
        const WeaponItemSaver* weapon = data->getWeapon(id);
        if (weapon == nullptr) continue;
        const int skin = weapon->getSkin();
        // A saved skin stays only if it belongs to this very weapon, is a skin material and is
        // recorded in the accessories. Without an accessory saver no skin passes, and each saved
        // weapon goes on to its default.
        if (WeaponMgr::getSkinWeaponId(skin) == id && MaterialMgr::isSkin(skin) && accessories != nullptr &&
            accessories->isSkin(skin)) {
            continue;
        }
        const int fallback = WeaponMgr::getDefaultSkin(id);
        // The default is also recorded in the accessories, so the same weapon passes the ownership
        // test next time. A weapon without a positive default keeps what it has.
        if (fallback > 0) {
            data->createWeapon(id)->setSkin(fallback);
            if (accessories != nullptr) accessories->setSkin(fallback);
        }
    }
    ChampionshipMgr::getInst()->reLocateBattleStage();
    if (MissionStageSaver* mission = data->getMissionSaver()) {
        AchievementMgr::getInstance()->addExp(1, mission->getStageId() - 1);
    }
}

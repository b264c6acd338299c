/*
 * Prepares the battles of a fight and keeps them until the next init or clear. Outside the
 * championship that is battle 0 alone, without a replay. For a duel the replays come first, since
 * an accepted recording decides both the stage and the seed; then both battles are created and
 * linked to their replays before either is initialised. The battles hold plain pointers to replays
 * owned here, so the replays must outlive them.
 */
#include "battle/model/BattleModelMgr.h"

#include <cstdlib>

#include "base/util/FileHelper.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleReplayFile.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BattleServices.h"
#include "document/AccountSaver.h"
#include "document/ChampionshipSaver.h"
#include "document/GameDataMgr.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "managers/ChampionshipMgr.h"
#include "managers/MissionManager.h"

BattleModelMgr* BattleModelMgr::getInstance() {
    static BattleModelMgr instance;
    return &instance;
}

bool BattleModelMgr::init(int stageMode, int stageId, int64_t seed) {
    clear();
    stageMode_ = stageMode;
    stageId_ = stageId;
    if (stageMode != StageMode::CHAMPIONSHIP) {
        // Stored before init: the battle's parts look it up while they build.
        battles_[0] = std::make_unique<BattleModel>(0);
        if (!battles_[0]->init(stageId, stageMode, seed)) {
            battles_[0].reset();
            return false;
        }
        return true;
    }
    // The opponent goes first because an accepted recording replaces stageId_, and the player's
    // own recording is then started with that stage.
    initReplay(1);
    initReplay(0);
    battles_[0] = std::make_unique<BattleModel>(0);
    battles_[1] = std::make_unique<BattleModel>(1);
    // Linked before init, whose clear leaves the replay pointer in place.
    battles_[1]->setReplay(replays_[1].get());
    battles_[0]->setReplay(replays_[0].get());
    // A recording carries the seed of its own battle, so both battles meet the same monsters.
    const int64_t duelSeed = opponentRecorded_ ? replays_[1]->getRandomSeed() : seed;
    // Uses stageId_ and not the argument, which may no longer be the stage being played. If battle
    // 0 fails, battle 1 is not tried, and clear drops both with their replays.
    if (!battles_[0]->init(stageId_, stageMode, duelSeed) || !battles_[1]->init(stageId_, stageMode, duelSeed)) {
        QV_LOGE("BattleModelMgr: championship stage %d cannot start", stageId_);
        clear();
        return false;
    }
    return true;
}

void BattleModelMgr::initReplay(int index) {
    if (index == 1) {
        opponentRecorded_ = false;
        replays_[1] = std::make_unique<BattleReplayModel>();
        const std::string path = BattleServices::downloadPath();
        if (FileHelper::isFileExist(path)) {
            if (BattleReplayFile::read(path, *replays_[1])) {
                const int theirStage = replays_[1]->getStageId();
                // The opponent's cups are worked out from the recorded stage and time.
                const int theirs = ChampionshipMgr::getInst()->getCup(theirStage, replays_[1]->getBattleTime());
                auto* saver =
                    static_cast<ChampionshipSaver*>(GameDataMgr::getInst(0)->getSaver(ChampionshipSaver::NAME));
                // A player without a championship saver counts as having 0 cups.
                const int own = saver ? saver->getCup() : 0;
                // The window includes its edge: with 100 own cups a recording worth 120 is
                // accepted and one worth 121 is not.
                opponentRecorded_ = std::abs(own - theirs) <= CUP_WINDOW;
                // Only an accepted replay (valid and inside the cup window) names the stage.
                if (opponentRecorded_) stageId_ = theirStage;
                if (!opponentRecorded_) {
                    QV_LOGI("BattleModelMgr: the opponent's %d cups are too far from the player's %d; the robot plays",
                            theirs, own);
                }
            }
            // A downloaded replay is used at most once.
            engine::FileUtils::getInstance().removeFile(path);
        }
        // Covers three cases: no downloaded file, one that cannot be read, and one outside the cup
        // window. stageId_ is then still the stage passed to init.
        if (!opponentRecorded_) replays_[1]->initWithLocalPlayer();
        return;
    }
    if (index != 0) return;
    replays_[0] = std::make_unique<BattleReplayModel>();
    BattleReplayModel& recording = *replays_[0];
    recording.init(stageId_, MissionManager::getInstance()->getCurrentBattleBg(), true);
    GameDataMgr* local = GameDataMgr::getInst(0);
    // Without an account saver the ids and the icon are not set, but the recording still gets the
    // player's name.
    if (auto* account = static_cast<AccountSaver*>(local->getSaver(AccountSaver::NAME))) {
        recording.setUuid(account->getAnonymousId());
        recording.setUserId(account->getServerUserId());
        recording.setHeadId(account->getAnonymousIcon());
    }
    recording.setName(local->getPlayerName());
}

// Battles go before replays because each duel battle points to its replay. The stage mode and id
// keep their last values.
void BattleModelMgr::clear() {
    battles_[1].reset();
    battles_[0].reset();
    replays_[1].reset();
    replays_[0].reset();
    opponentRecorded_ = false;
}

BattleModel* BattleModelMgr::getBattle(int index) const {
    if (index < 0 || index >= BATTLE_COUNT) return nullptr;
    return battles_[index].get();
}

BattleReplayModel* BattleModelMgr::getReplay(int index) const {
    if (index < 0 || index >= BATTLE_COUNT) return nullptr;
    return replays_[index].get();
}

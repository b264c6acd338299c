#include "battle/model/BattleModelMgr.h"

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "engine/base/Log.h"

BattleModelMgr* BattleModelMgr::getInstance() {
    static BattleModelMgr instance;
    return &instance;
}

bool BattleModelMgr::init(int stageMode, int stageId, int64_t seed) {
    clear();
    stageMode_ = stageMode;
    stageId_ = stageId;
    if (stageMode == StageMode::CHAMPIONSHIP) {
        QV_LOGE("BattleModelMgr: the championship duel needs its replays; the fight does not start");
        return false;
    }
    // Stored before init: the battle's parts look it up while they build.
    battles_[0] = std::make_unique<BattleModel>(0);
    if (!battles_[0]->init(stageId, stageMode, seed)) {
        battles_[0].reset();
        return false;
    }
    return true;
}

void BattleModelMgr::initReplay(int index) {
    QV_LOGE("BattleModelMgr: replay slot %d needs the championship replay", index);
}

void BattleModelMgr::clear() {
    battles_[1].reset();
    battles_[0].reset();
}

BattleModel* BattleModelMgr::getBattle(int index) const {
    if (index < 0 || index >= BATTLE_COUNT) return nullptr;
    return battles_[index].get();
}

/*
 * Pairs one retainStop at the start with one releaseStop at the end; a renewal retains nothing
 * more.
 */
#include "battle/model/FreezeDebuffModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"

namespace {

MonsterModel* findTarget(BattleModel* battle, int target) {
    if (!battle || target < 0) return nullptr;
    return battle->getMonsterModelMgr()->findMonsterById(target);
}

}  // namespace

void FreezeDebuffModel::onStart() {
    if (MonsterModel* monster = findTarget(battle_, target_)) {
        monster->retainStop();
        frozen_ = true;
    }
}

void FreezeDebuffModel::onEnd() {
    // frozen_ is set just when the retain reached a monster, so a hold that was not taken is not
    // released.
    if (!frozen_) return;
    if (MonsterModel* monster = findTarget(battle_, target_)) monster->releaseStop();
}

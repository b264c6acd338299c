/*
 * Delivers the hit by looking its target up by id on the first update. If the target is no longer
 * there nothing is hit, and the bullet removes itself either way.
 */
#include "battle/model/LaserBulletModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"

bool LaserBulletModel::update(float) {
    if (finished_) return false;
    MonsterModel* target =
        battle_ && battle_->getMonsterModelMgr() ? battle_->getMonsterModelMgr()->findMonsterById(target_) : nullptr;
    if (target) hitMonster(target, 1.0f, true);
    remove();
    return false;
}

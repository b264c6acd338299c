/*
 * Slows a monster by adding the same timed item to its move and attack speed managers; without a
 * battle, a target id or a matching monster, nothing happens.
 */
#include "battle/model/PalsyDebuffModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"

void PalsyDebuffModel::onStart() {
    if (!battle_ || target_ < 0) return;
    MonsterModel* monster = battle_->getMonsterModelMgr()->findMonsterById(target_);
    if (!monster) return;
    monster->getMoveSpdMgr()->addItem(SPEED_ITEM_ID, SPEED_RATE, duration_, SpeedManager::CONSTANT);
    monster->getAtkSpdMgr()->addItem(SPEED_ITEM_ID, SPEED_RATE, duration_, SpeedManager::CONSTANT);
}

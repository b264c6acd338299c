/*
 * Runs the start, ticks and end of one debuff, looking its target up by id at each tick.
 */
#include "battle/model/DebuffModel.h"

#include <algorithm>

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"

void DebuffModel::init(int type, float duration, int monsterSeqId, float interval, int damage) {
    type_ = type;
    target_ = monsterSeqId;
    interval_ = interval;
    damage_ = damage;
    duration_ = std::max(duration_, duration);
}

void DebuffModel::update(float dt) {
    if (!started_) {
        onStart();
        started_ = true;
    }
    duration_ -= dt;
    if (damage_ != 0) {
        elapsed_ += dt;
        // With interval 0.5 and dt 0.3 the first ticks fall at 0.6 and 1.2: the threshold grows by
        // whole intervals, so lateness does not add up.
        if (elapsed_ > static_cast<float>(tickCount_) * interval_) {
            // Leaves without onEnd when the target is gone or dying.
            if (onTargetDamaged()) return;
            ++tickCount_;
        }
    }
    if (duration_ < 0) onEnd();
}

bool DebuffModel::onTargetDamaged() {
    MonsterModel* monster = battle_ ? battle_->getMonsterModelMgr()->findMonsterById(target_) : nullptr;
    if (!monster) return true;
    monster->beHit(damage_, false);
    return monster->getStatus() == MonsterStatus::DIE;
}

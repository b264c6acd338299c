/*
 * Splits one attack into burstSize_ shots spread over the animation, then reloads and waits.
 */
#include "battle/model/GatlingModel.h"

void GatlingModel::init(int monId, int seqId, float x, float y, float hpRate, float atkRate) {
    MonsterModel::init(monId, seqId, x, y, hpRate, atkRate);
    shotsLeft_ = burstSize_;
}

void GatlingModel::attackAnimation(float dt) {
    animTime_ += dt;
    if (shotsLeft_ > 0 && animTime_ > hitTime_) {
        // With a burst of 4 each shot passes 0.25, so the shares of a full burst add up to 1.
        hitDefender(0, 0, 1.0f / static_cast<float>(burstSize_));
        --shotsLeft_;
        hitTime_ += shotSpacing_;
    }
    if (animTime_ > animDuration_) {
        hitDone_ = false;
        shotsLeft_ = burstSize_;
        setStatus(MonsterStatus::WAIT);
    }
}

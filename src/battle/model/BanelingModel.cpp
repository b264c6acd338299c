#include "battle/model/BanelingModel.h"

void BanelingModel::attackAnimation(float dt) {
    animTime_ += dt;
    if (!hitDone_ && animTime_ > hitTime_) {
        hitDefender(0, 0, 1);
        hitDone_ = true;
    }
    if (animTime_ > animDuration_) {
        hitDone_ = false;
        enterDeath(false);
    }
}

/*
 * Ends the monster through enterDeath() once advanceStrike() returns true.
 */
#include "battle/model/BanelingModel.h"

void BanelingModel::attackAnimation(float dt) {
    if (advanceStrike(dt, hitTime_)) enterDeath(false);
}

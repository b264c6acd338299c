/*
 * Adds the freeze to a monster after the burst has hit it.
 */
#include "battle/model/IceBulletModel.h"

#include "battle/model/DebuffContainerModel.h"
#include "battle/model/MonsterModel.h"

namespace {
constexpr int kFreezeDebuff = 0;
}

// A monster killed by the hit gets no debuff.
void IceBulletModel::afterHit(MonsterModel& monster) {
    if (monster.isDead()) return;
    monster.getDebuffContainer()->addDebuff(kFreezeDebuff, freezeTime_, monster.getSeqId(), 0, 0);
}

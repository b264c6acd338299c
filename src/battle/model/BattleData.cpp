/*
 * Sets the counters of a battle back to their starting values.
 */
#include "battle/model/BattleData.h"

void BattleData::clear() {
    kills_ = 0;
    coin_ = 0;
    specialSkillUsed_ = false;
}

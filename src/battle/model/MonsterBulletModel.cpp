/*
 * Gives a bullet its damage and its end: once the castle claims its position or it has passed
 * destX_, detectCollision has hitDefender damage the castle and shake the battle, then reports the
 * hit.
 */
#include "battle/model/MonsterBulletModel.h"

#include "battle/model/BattleEffects.h"
#include "battle/model/BattleModel.h"
#include "battle/model/CastleModel.h"

void MonsterBulletModel::init(int power, float x, float y) {
    power_ = power;
    BulletModel::init(x, y);
}

bool MonsterBulletModel::detectCollision() {
    CastleModel* castle = battle_.getCastle();
    if (!castle) return false;
    // The comparison is strict: with destX_ at 80, a bullet at 80 flies on and one at 79 hits.
    if (castle->checkMonsterBullet(x_, y_) || x_ < destX_) {
        hitDefender();
        return true;
    }
    return false;
}

void MonsterBulletModel::hitDefender() {
    if (CastleModel* castle = battle_.getCastle()) castle->beHit(power_, x_, y_, 0);
    BattleEffects::shake(battleId_, 2);
}

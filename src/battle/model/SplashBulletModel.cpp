/*
 * Flies a bullet to a fixed point and bursts it there, sharing the damage among the monsters in
 * the circle. detectCollision watches the remaining distance and calls bomb, which deals the
 * damage, runs afterHit and removes the bullet.
 */
#include "battle/model/SplashBulletModel.h"

#include <vector>

#include "base/util/VecHelper.h"
#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "engine/base/PortableMath.h"

void SplashBulletModel::init(float x, float y, float destX, float destY) {
    destX_ = destX;
    destY_ = destY;
    // The minus makes angles negative toward greater y: a point straight above gives -90.
    const float angle = VecHelper::radianToAngle(-engine::portable::atan2(destY - y, destX - x));
    WeaponBulletModel::init(x, y, FLIGHT_SPEED, angle);
    // init's straight move clears the destination; the burst needs it.
    destX_ = destX;
    destY_ = destY;
}

bool SplashBulletModel::update(float dt) {
    if (finished_) return false;
    return WeaponBulletModel::update(dt);
}

bool SplashBulletModel::detectCollision() {
    if (engine::portable::hypot(destX_ - x_, destY_ - y_) >= static_cast<float>(MAX_MOVE_DISTANCE + 5)) return false;
    bomb();
    return true;
}

void SplashBulletModel::bomb() {
    x_ = destX_;
    y_ = destY_;
    if (battle_ && battle_->getMonsterModelMgr()) {
        MonsterModelMgr& monsters = *battle_->getMonsterModelMgr();
        const std::vector<int> ids = monsters.getCircleMonsterIds(destX_, destY_, static_cast<float>(radius_));
        if (!ids.empty()) {
            // The check above keeps this from dividing by zero. A total of 3.0 over four monsters
            // gives 0.75 each.
            const float share = totalShare() / static_cast<float>(ids.size());
            for (int id : ids) {
                if (MonsterModel* monster = monsters.findMonsterById(id)) hitMonster(monster, share, true);
            }
            // A second pass, so all damage is dealt before the first afterHit; ids are looked up
            // again because a hit may have removed a monster.
            for (int id : ids) {
                if (MonsterModel* monster = monsters.findMonsterById(id)) afterHit(*monster);
            }
        }
    }
    remove();
}

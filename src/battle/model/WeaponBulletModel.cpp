/*
 * Moves a weapon bullet through the battle and turns its contact with a monster into damage. The
 * flight is cut into short steps, so that a fast bullet cannot jump over a monster between two
 * positions. The hit test hands each touched monster to hitMonster, which kinds of bullet can
 * override, and every ending goes through remove().
 */
#include "battle/model/WeaponBulletModel.h"

#include "base/util/VecHelper.h"
#include "battle/model/BattleLogic.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "config/ConfigMath.h"
#include "engine/base/PortableMath.h"

void WeaponBulletModel::init(float x, float y, float speed, float angle) {
    BulletModel::init(x, y);
    angle_ = angle;
    // The angle is negated because it runs clockwise while y grows upward: a positive angle below
    // 180 flies toward smaller y.
    const float radians = VecHelper::angleToRadian(-angle);
    initMove(MOVE_STRAIGHT, speed * engine::portable::cos(radians), speed * engine::portable::sin(radians), 0, 0, 0);
}

bool WeaponBulletModel::isOutOfField() const {
    // Written so that a position that is no number counts as outside too.
    return !(x_ >= 0 && x_ <= FIELD_BOUND && y_ >= 0 && y_ <= FIELD_BOUND);
}

// A speed of 500 with dt 0.1 covers 50 units and is flown as 20, 20 and 10. A resting bullet has
// speed 0, so it takes the last branch and never reaches the division by speed.
bool WeaponBulletModel::update(float dt) {
    float t = dt;
    const float maxMove = static_cast<float>(MAX_MOVE_DISTANCE);
    while (true) {
        const float speed = engine::portable::hypot(vx_, vy_);
        if (speed * t > maxMove) {
            const float subStep = maxMove / speed;
            if (BulletModel::update(subStep)) {
                remove();
                return true;
            }
            t -= subStep;
            if (isOutOfField()) {
                remove();
                return true;
            }
            // remove() may have run during the sub-step, and without this test the ended bullet
            // would fly on. The result is still false here, so callers learn of the end from
            // isFinished().
            if (finished_) return false;
            continue;
        }
        if (BulletModel::update(t)) {
            remove();
            return true;
        }
        // Slow bullets leave at the bounds too, so none flies on for ever.
        if (isOutOfField()) {
            remove();
            return true;
        }
        return false;
    }
}

bool WeaponBulletModel::detectCollision() {
    if (!battle_) return false;
    BulletModelMgr* bullets = battle_->getBulletModelMgr();
    return bullets->visitCandidates(x_, y_, [this](MonsterModel& monster) {
        if (monster.isDead() || !monster.isCollision(x_, y_)) return false;
        return hitMonster(&monster, 1.0f, true);
    });
}

bool WeaponBulletModel::hitMonster(MonsterModel* monster, float share, bool ends) {
    bool critical = false;
    const int damage = battle_ && battle_->getLogic()
                           ? battle_->getLogic()->getDamageWeaponToMonster(weaponId_, monster->getMonId(), critical)
                           : 0;
    // Adding 0.5 before truncating rounds to the nearest whole: 25 damage at a share of 0.5 gives
    // 12.5 and lands as 13.
    monster->beHit(truncateToInt(static_cast<float>(damage) * share + 0.5f), critical);
    if (ends) remove();
    return true;
}

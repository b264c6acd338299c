/*
 * Keeps a target and a beam length up to date every frame, and lets each shot use the target found
 * last. The same length serves for drawing whether or not a shot is fired. In battle 1 shots also
 * switch the beam on, and a timer switches it off again.
 */
#include "battle/model/LaserCannonModel.h"

#include <cmath>
#include <memory>
#include <vector>

#include "base/util/VecHelper.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/LaserBulletModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "engine/base/PortableMath.h"

// The base goes first, so the ray is cast with the angle and place it leaves for this frame.
void LaserCannonModel::update(float dt) {
    CannonModel::update(dt);
    updateLaser(dt);
    replay(dt);
}

// Nearest means the smallest x, not the distance along the ray. The search starts at FULL_LENGTH,
// so a monster at x 1280 or beyond is not taken.
void LaserCannonModel::updateLaser(float) {
    laserTargetId_ = -1;
    if (MonsterModelMgr* monsters = battle_.getMonsterModelMgr()) {
        const engine::Vec2 at = muzzle();
        float nearestX = FULL_LENGTH;
        for (int id : monsters->getRayMonsterIds(at.x, at.y, angle_)) {
            const MonsterModel* monster = monsters->findMonsterById(id);
            if (monster && monster->getPosition().x < nearestX) {
                nearestX = monster->getPosition().x;
                laserTargetId_ = id;
            }
        }
    }
    laserLength_ = calcLaserLength(laserTargetId_);
}

// The line is followed to the monster's x, not to its centre. With dx 300 at 45 degrees it is
// about 424 long, and a barrel of 100 leaves 324.
float LaserCannonModel::calcLaserLength(int targetSeqId) const {
    if (targetSeqId == -1) return FULL_LENGTH;
    const MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    const MonsterModel* monster = monsters ? monsters->findMonsterById(targetSeqId) : nullptr;
    if (!monster) return FULL_LENGTH;
    const float dx = monster->getPosition().x - x_;
    const float rise = dx * engine::portable::tan(VecHelper::angleToRadian(-angle_));
    // dx is measured from the cannon's own x_, so the barrel is taken off to count from the
    // muzzle.
    return std::sqrt(dx * dx + rise * rise) - barrelLength_;
}

void LaserCannonModel::shoot() {
    // Each recorded shot restarts the timer, so shots less than 0.2 s apart show one unbroken
    // beam.
    if (battleIndex_ == 1) {
        if (!shooting_) startShoot();
        replayBeamTimer_ = 0;
    }
    cooldownTimer_ = 0;
    // The target id is -1 when no monster is on the line; the shot is still fired and its cooldown
    // still starts.
    auto bullet = std::make_unique<LaserBulletModel>(weaponId_, laserTargetId_);
    if (BulletModelMgr* bullets = battle_.getBulletModelMgr()) bullets->addBullet(std::move(bullet));
    finishShot();
}

void LaserCannonModel::replay(float dt) {
    if (!shooting_) return;
    replayBeamTimer_ += dt;
    if (battleIndex_ == 1 && replayBeamTimer_ > REPLAY_BEAM) endShoot();
}

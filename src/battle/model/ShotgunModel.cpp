/*
 * Takes the pellet count from special1_ and the base speed from special2_, and fires the whole fan
 * in one shot.
 */
#include "battle/model/ShotgunModel.h"

#include <memory>

#include "battle/model/BattleModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/ShotgunBulletModel.h"

void ShotgunModel::initVariables() {
    CannonModel::initVariables();
    pelletCount_ = special1_;
}

void ShotgunModel::shoot() {
    cooldownTimer_ = 0;
    const engine::Vec2 at = muzzle();
    BulletModelMgr* bullets = battle_.getBulletModelMgr();
    const int n = pelletCount_;
    for (int i = 0; i < n; ++i) {
        auto pellet = std::make_unique<ShotgunBulletModel>(weaponId_, special2_);
        // With 10 pellets the angles run from 5 degrees below the aim to 4 above it, in steps of
        // 1.
        const float angle = angle_ - FAN / 2 + static_cast<float>(i) * FAN / static_cast<float>(n);
        pellet->init(at.x, at.y, angle, i % 2 == 1 ? EXTRA_SPEED : 0.0f);
        if (bullets) bullets->addBullet(std::move(pellet));
    }
    finishShot();
}

/*
 * Turns the weapon's two special values into damage shares once, then hands them to every bullet
 * it fires. A shot starts at the muzzle, along the cannon's angle plus a small random spread.
 */
#include "battle/model/HeavyCannonModel.h"

#include <memory>

#include "battle/model/BattleModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/HeavyBulletModel.h"
#include "battle/model/RandomManager.h"

// Both values are in thousandths: 1500 becomes a share of 1.5.
void HeavyCannonModel::initVariables() {
    CannonModel::initVariables();
    firstShare_ = static_cast<float>(special1_) / 1000.0f;
    pierceShare_ = static_cast<float>(special2_) / 1000.0f;
}

void HeavyCannonModel::shoot() {
    cooldownTimer_ = 0;
    const engine::Vec2 at = muzzle();
    // Works in tenths of a degree: a draw of 0 gives +2.0, 20 gives 0 and 40 gives -2.0.
    const float spread = static_cast<float>(20 - RandomManager::getGameNextInt(41)) / 10.0f;
    auto bullet = std::make_unique<HeavyBulletModel>(weaponId_, firstShare_, pierceShare_);
    bullet->init(at.x, at.y, HEAVY_BULLET_SPEED, angle_ + spread);
    if (BulletModelMgr* bullets = battle_.getBulletModelMgr()) bullets->addBullet(std::move(bullet));
    finishShot();
}

/*
 * Turns a tower's shot into a bullet thrown at the spot where the target stands at that moment.
 * The subclass supplies the bullet through makeBullet; the aim point only steers the barrel.
 */
#include "battle/model/ThrowTowerModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SplashBulletModel.h"

ThrowTowerModel::ThrowTowerModel(int weaponId, bool lower, BattleModel& battle, engine::Vec2 muzzleOffset, int aimPoint)
    : TowerModel(weaponId, lower, battle) {
    targetMode_ = MonsterModelMgr::NEAREST;
    aimPoint_ = aimPoint;
    muzzleOffset_ = muzzleOffset;
}

void ThrowTowerModel::onShoot() {
    // The base call resets the timer and tells the listener first, so the interval starts over
    // even when no bullet follows. It keeps targetId_, which is needed below.
    TowerModel::onShoot();
    MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    const MonsterModel* target = monsters ? monsters->findMonsterById(targetId_) : nullptr;
    BulletModelMgr* bullets = battle_.getBulletModelMgr();
    if (!target || !bullets) return;
    std::unique_ptr<SplashBulletModel> bullet = makeBullet();
    const engine::Vec2 from = getAtkPos();
    const engine::Vec2 to = target->getPosition();
    bullet->init(from.x, from.y, to.x, to.y);
    bullets->addBullet(std::move(bullet));
}

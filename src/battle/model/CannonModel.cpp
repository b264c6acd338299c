/*
 * Turns the barrel, picks targets and spends cooldown time on shots. Each update refreshes the
 * automatic-attack setting, rotates, and then, if both active flags are set, runs either the
 * manual or the automatic attack. Both share one cooldown timer; a shot resets it and reports
 * through finishShot to the listener and the replay.
 */
#include "battle/model/CannonModel.h"

#include <cmath>
#include <memory>

#include "base/util/VecHelper.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CannonListener.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/RandomManager.h"
#include "battle/model/WeaponStats.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "engine/base/PortableMath.h"

CannonModel::CannonModel(int weaponId, BattleModel& battle)
    : weaponId_(weaponId), battle_(battle), battleIndex_(battle.getBattleIndex()) {}

void CannonModel::initVariables() {
    const WeaponStats stats = WeaponStats::load(battleIndex_, weaponId_);
    modelId_ = stats.modelId;
    power_ = stats.power;
    fireInterval_ = stats.interval;
    special1_ = stats.special1;
    special2_ = stats.special2;
    barrelLength_ = stats.barrelLength;
}

void CannonModel::setPosition(engine::Vec2 position) {
    x_ = position.x;
    y_ = position.y;
}

engine::Vec2 CannonModel::getAtkPos() const {
    // The angle is negated because it runs clockwise while cos and sin count the other way: at 90
    // degrees a barrel of 110 gives the offset (0, -110).
    const float theta = VecHelper::angleToRadian(-angle_);
    return {barrelLength_ * engine::portable::cos(theta), barrelLength_ * engine::portable::sin(theta)};
}

engine::Vec2 CannonModel::muzzle() const {
    const engine::Vec2 offset = getAtkPos();
    return {x_ + offset.x, y_ + offset.y};
}

void CannonModel::update(float dt) {
    if (GameDataMgr* document = GameDataMgr::getInst(battleIndex_)) {
        auto* player = static_cast<PlayerSaver*>(document->getSaver(PlayerSaver::NAME));
        autoAttack_ = player && player->getAutoAtk();
    }
    // Turning comes before the active check, so an inactive cannon still finishes its turn, and a
    // shot can leave in the very step that reaches the target angle.
    rotate(dt);
    if (!isActive()) return;
    if (isAuto()) {
        attackAuto(dt);
    } else {
        attackManual(dt);
    }
}

void CannonModel::aim(float angle) {
    targetAngle_ = angle;
    const float d = angle - angle_;
    // The sign of turnSpeed_ holds the direction of the turn, so just its size is carried over.
    const float size = std::fabs(turnSpeed_);
    if (std::fabs(d) > 180) {
        turnSpeed_ = d > 0 ? -size : size;
    } else {
        turnSpeed_ = d > 0 ? size : -size;
    }
}

void CannonModel::rotate(float dt) {
    if (std::fabs(targetAngle_ - angle_) < 0.001f) return;
    const float next = angle_ + turnSpeed_ * dt;
    // Stops at the target instead of swinging past it: at 1080 degrees per second and a dt of 1/60
    // a step is 18 degrees, so a turn from 0 to 30 goes to 18 and then to 30.
    const bool passes = turnSpeed_ > 0 ? targetAngle_ < next : targetAngle_ > next;
    angle_ = passes ? targetAngle_ : next;
}

bool CannonModel::isAiming() const { return std::fabs(targetAngle_ - angle_) > 0.005f; }

// Advances the timer as well as testing it, so it must run once per step; a second call would
// shorten the interval.
bool CannonModel::isShootCooldown(float dt) {
    cooldownTimer_ += dt;
    return fireInterval_ < cooldownTimer_;
}

void CannonModel::attackManual(float dt) {
    // The cooldown test stands first so that the timer also runs while the trigger is up.
    if (isShootCooldown(dt) && shooting_ && !isAiming()) shoot();
}

void CannonModel::attackAuto(float dt) {
    MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    if (!monsters) return;
    if (targetId_ == -1) targetId_ = monsters->chooseTarget(x_, y_, AUTO_RANGE, MonsterModelMgr::NEAREST);
    if (isShootCooldown(dt)) {
        if (targetId_ == -1) return;
        if (!isAiming()) {
            shoot();
            return;
        }
    }
    if (targetId_ == -1) return;
    // The target is kept by id, not by pointer, until the lookup fails; the next step then chooses
    // another.
    if (const MonsterModel* target = monsters->findMonsterById(targetId_)) {
        const engine::Vec2 at = target->getPosition() + target->getCenterOffset();
        aim(VecHelper::radianToAngle(-engine::portable::atan2(at.y - y_, at.x - x_)));
    } else {
        targetId_ = -1;
    }
}

void CannonModel::startShoot() {
    shooting_ = true;
    autoAllowed_ = false;
    targetId_ = -1;
}

void CannonModel::endShoot() {
    shooting_ = false;
    autoAllowed_ = true;
}

void CannonModel::setAngle(float angle) {
    angle_ = angle;
    targetAngle_ = angle;
}

void CannonModel::setViewActive(bool active) {
    viewActive_ = active;
    if (!active) targetId_ = -1;
}

void CannonModel::finishShot() {
    if (listener_) listener_->onShoot();
    // Records the barrel's angle, without the spread given to the bullet.
    if (BattleReplayModel* replay = battle_.getReplay()) replay->recordWeaponShoot(battle_.getBattleTimeMs(), angle_);
}

void CannonModel::shoot() {
    cooldownTimer_ = 0;
    const engine::Vec2 at = muzzle();
    // A draw of 0 turns the shot by +2 degrees, 20 by none and 40 by -2.
    const float spread = static_cast<float>(20 - RandomManager::getGameNextInt(41)) / 10.0f;
    auto bullet = std::make_unique<WeaponBulletModel>(weaponId_);
    bullet->init(at.x, at.y, BULLET_SPEED, angle_ + spread);
    if (BulletModelMgr* bullets = battle_.getBulletModelMgr()) bullets->addBullet(std::move(bullet));
    finishShot();
}

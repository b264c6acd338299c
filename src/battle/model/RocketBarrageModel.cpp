/*
 * Deals the rockets out to the monsters near the cast point, launches them at a fixed interval and
 * steers each one to its target. Targets are chosen once in init(), as ids, and looked up again in
 * each step, so a monster that disappears in between is simply not found.
 */
#include "battle/model/RocketBarrageModel.h"

#include <cmath>
#include <numbers>

#include "base/util/DataHelper.h"
#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/RandomManager.h"
#include "battle/model/SkillDataModel.h"
#include "battle/model/TowerModel.h"
#include "engine/base/PortableMath.h"

void RocketBarrageModel::init() {
    count_ = data_ ? data_->getUnitCount() : 0;
    launched_ = 0;
    timer_ = 0;
    targets_.clear();
    MonsterModelMgr* monsters = battle_ ? battle_->getMonsterModelMgr() : nullptr;
    if (!monsters || !data_) return;
    std::vector<int> ids = monsters->getCircleMonsterIds(dest_.x, dest_.y, static_cast<float>(data_->getAimRange()));
    if (ids.size() >= 4) DataHelper::randomArray(ids);
    if (ids.empty()) return;
    // Deals the ids out in turn: 10 rockets over 3 monsters give 4, 3 and 3. The return on an
    // empty list above also keeps this modulo from dividing by zero.
    for (int k = 0; k < count_; ++k) targets_.push_back(ids[static_cast<std::size_t>(k) % ids.size()]);
}

void RocketBarrageModel::update(float dt) {
    SkillModel::update(dt);
    timer_ += dt;
    // Subtracting the interval instead of resetting the timer keeps the rate steady at any frame
    // length: a first dt of 0.35 launches three rockets and carries about 0.05 over.
    while (timer_ > interval_ && launched_ < count_ && !targets_.empty()) {
        auto rocket = std::make_unique<RocketBarrageUnitModel>(targets_[static_cast<std::size_t>(launched_)]);
        RocketBarrageUnitModel& added = static_cast<RocketBarrageUnitModel&>(addUnit(std::move(rocket)));
        added.init();
        added.setPower(power());
        added.setId(nextUnitId_++);
        TowerModel* tower = towerCarrying(battle_, 21);
        added.setPosition(tower ? tower->getPosition() : engine::Vec2(0, 0));
        ++launched_;
        timer_ -= interval_;
    }
    if (launched_ >= count_ || targets_.empty()) done_ = true;
}

void RocketBarrageUnitModel::init() {
    // A vertical speed of -400 to 399 fans the rockets out before the steering pulls them in.
    velocity_.y = static_cast<float>(RandomManager::getSkillNextInt(800, battleId_) - 400);
}

float RocketBarrageUnitModel::getRotation() const {
    // Avoids dividing by zero in straight vertical flight.
    if (velocity_.x == 0) return velocity_.y > 0 ? -90.0f : 90.0f;
    return -engine::portable::atan(velocity_.y / velocity_.x) * 180.0f / std::numbers::pi_v<float>;
}

void RocketBarrageUnitModel::update(float dt) {
    if (finished_) return;
    position_.x += velocity_.x * dt + 0.5f * acceleration_.x * dt * dt;
    position_.y += velocity_.y * dt + 0.5f * acceleration_.y * dt * dt;
    velocity_.x += acceleration_.x * dt;
    velocity_.y += acceleration_.y * dt;
    MonsterModelMgr* monsters = battle_ ? battle_->getMonsterModelMgr() : nullptr;
    // Once the target is gone, aim_ keeps its last value and the rocket flies on to that point.
    if (MonsterModel* target = monsters ? monsters->findMonsterById(target_) : nullptr) {
        const engine::Vec2 at = target->getPosition();
        aim_ = engine::Vec2(at.x, at.y + target->getFlyHeight() + target->getBodySize().height - 20);
    }
    // The rocket goes off as soon as it is right of its aim, whatever its height.
    if (aim_.x < position_.x) {
        bomb();
        return;
    }
    float dx = aim_.x - position_.x;
    float dy = aim_.y - position_.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) {
        dx /= length;
        dy /= length;
    }
    // Height is corrected five times as hard as distance: a unit direction of (0.6, 0.8) gives an
    // acceleration of (1500, 10000).
    acceleration_ = engine::Vec2(thrust_ * dx, thrust_ * dy * 5);
}

void RocketBarrageUnitModel::bomb() {
    MonsterModelMgr* monsters = battle_ ? battle_->getMonsterModelMgr() : nullptr;
    if (MonsterModel* target = monsters ? monsters->findMonsterById(target_) : nullptr) {
        target->beHitBySkill(21, power_, 5, 1, 0);
    }
    finished_ = true;
}

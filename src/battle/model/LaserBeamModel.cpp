/*
 * Starts a single beam unit on the skill's first update with data, then lets that unit live by its
 * own clock. The unit follows the main cannon's muzzle and angle every frame, so turning the
 * cannon sweeps the beam. Damage comes in ticks while it is firing.
 */
#include "battle/model/LaserBeamModel.h"

#include <numbers>

#include "battle/model/BattleModel.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/CannonModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillDataModel.h"
#include "engine/base/PortableMath.h"

// The unit count does not multiply the beam, it thickens it: 3 units give 1.5.
void LaserBeamModel::update(float dt) {
    SkillModel::update(dt);
    if (started_ || !data_) return;
    const int units = data_->getUnitCount();
    auto beam = std::make_unique<LaserBeamUnitModel>(data_->getKeepTime(), static_cast<float>(units) * 0.1f + 1.2f);
    beam->setPower(data_->getPower());
    beam->setRange(data_->getRange());
    beam->setLength(static_cast<float>(data_->getAimRange()));
    if (CannonModel* cannon = mainCannon(battle_)) beam->setPosition(cannon->getPosition());
    addUnit(std::move(beam));
    started_ = true;
    done_ = true;
}

float LaserBeamUnitModel::getAngle() const {
    CannonModel* main = mainCannon(battle_);
    return main ? main->getAngle() : 0.0f;
}

// The phase tests run in order within one call, so a frame can pass from gathering straight to its
// first tick. With a firing time of 2 s, ticks start after 0.6 s, fading after 2.6 s, and the unit
// finishes after 3.0 s.
void LaserBeamUnitModel::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    CannonModel* main = mainCannon(battle_);
    // Done before the tick, so that the hits are searched from this frame's muzzle.
    if (main) position_ = main->muzzle();
    if (phase_ == GATHERING && elapsed_ > gatherTime_) phase_ = FIRING;
    if (phase_ == FIRING) {
        // At most one tick per update; a tick missed in a long frame is made up in the next ones
        // while firing lasts.
        if (elapsed_ > nextTick_) tick();
        if (elapsed_ > firingTime_ + gatherTime_) phase_ = FADING;
    }
    if (phase_ == FADING && elapsed_ > firingTime_ + gatherTime_ + fadeTime_) {
        phase_ = OVER;
        finished_ = true;
        if (main) main->setViewActive(true);
        return;
    }
    if (phase_ == OVER) finished_ = true;
}

void LaserBeamUnitModel::tick() {
    const float angle = getAngle();
    MonsterModelMgr* monsters = battle_ ? battle_->getMonsterModelMgr() : nullptr;
    if (monsters) {
        const float a = angle * std::numbers::pi_v<float> / 180.0f;
        // A tick deals a tenth of the power, cut to a whole number: 57 gives 5.
        const int damage = static_cast<int>(static_cast<float>(power_) * 0.1f);
        for (int id : monsters->getMonsterIdsInAim(1, position_.x, position_.y, length_, angle)) {
            // The list holds ids, so each monster is looked up again just before its hit and
            // skipped if it can no longer be found.
            if (MonsterModel* monster = monsters->findMonsterById(id)) {
                // The push direction uses the negated angle, as the laser cannon's length
                // calculation does.
                monster->beHitBySkill(14, damage, 50, engine::portable::cos(-a), engine::portable::sin(-a));
            }
        }
    }
    ++ticks_;
    // Stepping from the planned time rather than from elapsed_ keeps frame delays from adding up.
    nextTick_ += tickInterval_;
    // A recording keeps each tick as a shot of the main cannon.
    if (BattleReplayModel* replay = battle_ ? battle_->getReplay() : nullptr) {
        replay->recordWeaponShoot(battle_->getBattleTimeMs(), angle);
    }
}

/*
 * Moves a shadow across the field, releases one bomb as it passes the drop point, and lets the
 * bomb fall, go off and send out a widening damage band. The skill is done once the shadow is past
 * the exit line, while the bomb unit keeps its own end in finished_. The unit gets its target
 * before init(), which works out the start of the fall from it.
 */
#include "battle/model/AircraftBombardModel.h"

#include <algorithm>
#include <numbers>

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleEffects.h"
#include "battle/model/MonsterModel.h"
#include "engine/base/PortableMath.h"

namespace {

constexpr int kBombRange = 800;
// This is 1780; from -960 at 2000 a second the shadow passes it after about 1.37 seconds.
constexpr float kShadowExit = BattleConstants::BATTLE_WIDTH + 500;
constexpr int kShake = 7;

}  // namespace

AircraftBombardModel::AircraftBombardModel()
    : nextDropX_(BattleConstants::BATTLE_WIDTH * 0.5f),
      dropSpacing_((BattleConstants::BATTLE_WIDTH - BattleConstants::MONSTER_HITWALL_POS) * 0.5f) {}

void AircraftBombardModel::update(float dt) {
    SkillModel::update(dt);
    if (startDelay_ > 0) {
        startDelay_ -= dt;
        return;
    }
    shadowVisible_ = true;
    updateShadow(dt);
    if (shadowX_ > kShadowExit) {
        shadowVisible_ = false;
        done_ = true;
    }
}

void AircraftBombardModel::updateShadow(float dt) {
    if (done_) return;
    shadowX_ += shadowSpeed_ * dt;
    // The drop point is 640, passed after 0.8 seconds. drops_ keeps later frames from releasing
    // another bomb.
    if (drops_ == 0 && shadowX_ > nextDropX_ && nextDropX_ < BattleConstants::BATTLE_WIDTH) {
        auto bomb = std::make_unique<AirBombarUnitModel>();
        bomb->setId(nextUnitId_++);
        bomb->setPower(power());
        bomb->setRange(kBombRange);
        bomb->setDest(engine::Vec2(nextDropX_, BattleConstants::BATTLE_Y_MIN + BattleConstants::BATTLE_HEIGHT / 2));
        addUnit(std::move(bomb)).init();
        drops_ = 1;
        nextDropX_ += dropSpacing_;
    }
}

void AirBombarUnitModel::init() {
    // The fall goes right and down at 1000 and about 1732 a second. Starting half a second back,
    // 500 left of and 866 above the target, matches the initial delay_ of 0.5; change both
    // together.
    const float a = -60.0f * std::numbers::pi_v<float> / 180.0f;
    velocity_ = engine::Vec2(speedValue_ * engine::portable::cos(a), speedValue_ * engine::portable::sin(a));
    position_ = engine::Vec2(dest_.x - velocity_.x * 0.5f, dest_.y - velocity_.y * 0.5f);
    hit_.clear();
}

void AirBombarUnitModel::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (!bombed_) {
        if (elapsed_ >= delay_) {
            position_ = dest_;
            bomb();
        } else {
            position_ = engine::Vec2(position_.x + velocity_.x * dt, position_.y + velocity_.y * dt);
        }
        return;
    }
    if (elapsed_ <= delay_) return;
    blastLeft_ -= blastSpread_ * dt;
    blastRight_ += blastSpread_ * dt;
    updateDamage();
    // The right edge starts 100 out and gains 1200 a second, so the wave lasts about 0.75 seconds.
    if (blastRight_ - position_.x > 1000) finished_ = true;
}

void AirBombarUnitModel::bomb() {
    blastLeft_ = position_.x - 100;
    blastRight_ = position_.x + 100;
    // delay_ now becomes a point on the elapsed_ clock: the band neither grows nor hurts until 0.8
    // seconds after the impact.
    delay_ = elapsed_ + 0.8f;
    BattleEffects::shake(battleId_, kShake);
    bombed_ = true;
}

void AirBombarUnitModel::updateDamage() {
    for (MonsterModel* monster : liveMonsters(battle_)) {
        if (monster->isDead()) continue;
        const int id = monster->getSeqId();
        const float x = monster->getPosition().x;
        // Only x counts; the height of a monster does not matter.
        if (x < blastLeft_ || x > blastRight_) continue;
        // The band still covers monsters it has already reached, so their ids are kept to hit each
        // once.
        if (std::find(hit_.begin(), hit_.end(), id) != hit_.end()) continue;
        monster->beHitBySkill(0, power_, 0, 0, 0);
        hit_.push_back(id);
    }
}

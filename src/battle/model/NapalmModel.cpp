/*
 * Lays the burning patches of one cast in a row and runs each patch on its own clock. A patch
 * starts at a negative time for its flight, burns at fixed steps after landing and finishes once
 * its keep time is over.
 */
#include "battle/model/NapalmModel.h"

#include <cmath>

#include "battle/model/MonsterModel.h"
#include "battle/model/SkillDataModel.h"
#include "battle/model/TowerModel.h"

namespace {

constexpr int kBurnDebuff = 2;
constexpr float kBurnSeconds = 1.0f;
constexpr float kBurnTick = 0.2f;

}  // namespace

// Centres the row on x: with count 3 and range 150 the patches lie at x - 150, x and x + 150.
void NapalmModel::layOut(float x, float y, int count, float range, float) {
    const float half = static_cast<float>(count) / 2.0f;
    for (int i = 0; i < count; ++i)
        addPoint(x + range * (static_cast<float>(i) - half + 0.5f), y, 0.1f * static_cast<float>(i));
}

std::unique_ptr<SkillUnitModel> NapalmModel::createUnit(const UnitData& point, int) {
    auto unit = std::make_unique<NapalmUnitModel>(data_->getKeepTime());
    unit->setPosition(engine::Vec2(point.x, point.y));
    return unit;
}

void NapalmUnitModel::init() {
    if (TowerModel* tower = towerCarrying(battle_, 22)) src_ = tower->getAtkPos();
}

void NapalmUnitModel::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // Burns at most once per update; after a long frame the ticks left over follow in the next
    // updates.
    if (elapsed_ > tickInterval_ * ticks_) {
        burn();
        ticks_ += 1;
    }
    if (life_ < elapsed_) finished_ = true;
}

void NapalmUnitModel::burn() {
    const float half = static_cast<float>(range_) / 2.0f;
    // The fraction is cut off, so power 99 gives 19 and a power below 5 gives 0.
    const int tick = static_cast<int>(static_cast<float>(power_) * 0.2f);
    for (MonsterModel* monster : liveMonsters(battle_)) {
        if (monster->isDead() || std::fabs(monster->getPosition().x - position_.x) >= half) continue;
        if (monster->beHitBySkill(22, 0, 0, 0, 0)) {
            monster->getDebuffContainer()->addDebuff(kBurnDebuff, kBurnSeconds, monster->getSeqId(), kBurnTick, tick);
        }
    }
}

/*
 * Spreads the drops evenly over a circle whose radius is the aim range less the burst range, so
 * each burst stays inside the aim range. A unit moves to its own drop point before it strikes.
 */
#include "battle/model/GrenadeModel.h"

#include <numbers>

#include "battle/model/MonsterModel.h"
#include "engine/base/PortableMath.h"

// With count 4 the angles are 0, 90, 180 and 270 degrees; a count of 0 skips the loop and its
// division.
void GrenadeModel::layOut(float x, float y, int count, float range, float aimRange) {
    const float radius = aimRange - range;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        addPoint(x + radius * engine::portable::cos(a), y + radius * engine::portable::sin(a),
                 0.1f * static_cast<float>(i));
    }
}

std::unique_ptr<SkillUnitModel> GrenadeModel::createUnit(const UnitData& point, int) {
    auto unit = std::make_unique<GrenadeUnitModel>();
    unit->setDest(engine::Vec2(point.x, point.y));
    return unit;
}

// reaches() measures from position_, so the move must come before the base's bomb().
void GrenadeUnitModel::bomb() {
    position_ = dest_;
    StrikeUnitModel::bomb();
}

bool GrenadeUnitModel::reaches(engine::Vec2 at) const {
    return engine::portable::hypot(at.x - position_.x, at.y - position_.y) < static_cast<float>(range_);
}

void GrenadeUnitModel::strike(MonsterModel& monster) { monster.beHitBySkill(11, power_, 10, 1, 0); }

/*
 * Lays the bombs out in a row centred on the cast point, one range apart. Each unit strikes a band
 * one range wide, so neighbouring bands meet without overlapping.
 */
#include "battle/model/HeavyBombModel.h"

#include <cmath>

#include "battle/model/CannonModel.h"
#include "battle/model/MonsterModel.h"

// With count 3 and range 100 the offsets are -100, 0 and 100; with count 2 they are -50 and 50.
void HeavyBombModel::layOut(float x, float y, int count, float range, float) {
    const float half = static_cast<float>(count) / 2.0f;
    for (int i = 0; i < count; ++i)
        addPoint(x + range * (static_cast<float>(i) - half + 0.5f), y, 0.5f * static_cast<float>(i));
}

std::unique_ptr<SkillUnitModel> HeavyBombModel::createUnit(const UnitData& point, int) {
    auto unit = std::make_unique<HeavyBombUnitModel>();
    unit->setPosition(engine::Vec2(point.x, point.y));
    return unit;
}

// Without a main cannon src_ keeps the value it had.
void HeavyBombUnitModel::init() {
    if (CannonModel* cannon = mainCannon(battle_)) src_ = cannon->muzzle();
}

// Only x is compared, so a monster's height on the field does not matter.
bool HeavyBombUnitModel::reaches(engine::Vec2 at) const {
    return std::fabs(at.x - position_.x) < static_cast<float>(range_) / 2.0f;
}

void HeavyBombUnitModel::strike(MonsterModel& monster) { monster.beHitBySkill(13, power_, 250, 1, 0); }

/*
 * Places up to three strikes in a column through the aimed x, or leaves larger counts to the
 * shared grid, and gives each point a unit that damages and paralyses monsters.
 */
#include "battle/model/LightningModel.h"

#include <cmath>

#include "battle/model/MonsterModel.h"
#include "battle/model/SkillDataModel.h"

namespace {

constexpr int kPalsyDebuff = 1;

}  // namespace

void LightningModel::layOut(float x, float y, int count, float range, float) {
    if (count > 3) {
        layOutGrid(x, y, count, range, 0.1f);
        return;
    }
    // With three strikes and a range of 100 they land at y - 130, y and y + 130.
    for (int i = 0; i < count; ++i)
        addPoint(x, y - static_cast<float>(1 - i) * 1.3f * range, 0.1f * static_cast<float>(i));
}

std::unique_ptr<SkillUnitModel> LightningModel::createUnit(const UnitData& point, int) {
    auto unit = std::make_unique<LightningUnitModel>(static_cast<float>(data_->getParam()));
    unit->setPosition(engine::Vec2(point.x, point.y));
    return unit;
}

bool LightningUnitModel::reaches(engine::Vec2 at) const {
    // Height plays no part: only the horizontal distance is compared, and a monster exactly at the
    // range is missed.
    return std::fabs(at.x - position_.x) < static_cast<float>(range_);
}

void LightningUnitModel::strike(MonsterModel& monster) {
    // The paralysis depends on the hit returning true.
    if (monster.beHitBySkill(24, power_, 0, 0, 0)) {
        monster.getDebuffContainer()->addDebuff(kPalsyDebuff, palsyTime_, monster.getSeqId(), 0, 0);
    }
}

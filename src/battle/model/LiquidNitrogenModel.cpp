/*
 * Lays out up to three freezing strikes in a horizontal row, or a grid for more, and gives each
 * point a unit that starts at the tower and ends at its drop point. There it hits monsters within
 * a circle and freezes those whose hit returns true.
 */
#include "battle/model/LiquidNitrogenModel.h"

#include "battle/model/MonsterModel.h"
#include "battle/model/SkillDataModel.h"
#include "battle/model/TowerModel.h"
#include "engine/base/PortableMath.h"

namespace {

constexpr int kFreezeDebuff = 0;

}  // namespace

void LiquidNitrogenModel::layOut(float x, float y, int count, float range, float) {
    if (count > 3) {
        layOutGrid(x, y, count, range, 0.2f);
        return;
    }
    // With three strikes and a range of 50 they land at x - 100, x and x + 100.
    for (int i = 0; i < count; ++i)
        addPoint(x + static_cast<float>(2 * i - 2) * range, y, 0.2f * static_cast<float>(i));
}

std::unique_ptr<SkillUnitModel> LiquidNitrogenModel::createUnit(const UnitData& point, int) {
    auto unit = std::make_unique<LiquidNitrogenUnitModel>(data_->getKeepTime());
    unit->setDest(engine::Vec2(point.x, point.y));
    return unit;
}

void LiquidNitrogenUnitModel::init() {
    // Without a tower carrying skill 23 the source keeps its earlier value.
    if (TowerModel* tower = towerCarrying(battle_, 23)) src_ = tower->getAtkPos();
}

void LiquidNitrogenUnitModel::bomb() {
    // The unit must stand on its drop point before the shared strike code runs.
    position_ = dest_;
    StrikeUnitModel::bomb();
}

bool LiquidNitrogenUnitModel::reaches(engine::Vec2 at) const {
    // Measured from the drop point; a monster exactly at the range is missed.
    return engine::portable::hypot(at.x - dest_.x, at.y - dest_.y) < static_cast<float>(range_);
}

void LiquidNitrogenUnitModel::strike(MonsterModel& monster) {
    if (monster.beHitBySkill(23, power_, 0, 0, 0)) {
        monster.getDebuffContainer()->addDebuff(kFreezeDebuff, freezeTime_, monster.getSeqId(), 0, 0);
    }
}

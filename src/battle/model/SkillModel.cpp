#include "battle/model/SkillModel.h"

#include "battle/model/SkillDataModel.h"

void SkillModel::update(float dt) {
    if (isFinished()) return;
    updateUnits(dt);
}

void SkillModel::updateUnits(float dt) {
    // A unit that finishes stays for the frame in which it finished; the next update drops it.
    auto out = units_.begin();
    for (auto it = units_.begin(); it != units_.end(); ++it) {
        if ((*it)->isFinished()) continue;
        (*it)->update(dt);
        *out++ = std::move(*it);
    }
    units_.erase(out, units_.end());
}

int SkillModel::getAimRange() const { return data_ ? data_->getAimRange() : 0; }

int SkillModel::getAimType() const { return data_ ? data_->getAimType() : 0; }

SkillUnitModel& SkillModel::addUnit(std::unique_ptr<SkillUnitModel> unit) {
    unit->setBattle(battle_);
    unit->setBattleId(battleId_);
    units_.push_back(std::move(unit));
    return *units_.back();
}

int SkillModel::power() const { return data_ ? data_->getPower() : 0; }

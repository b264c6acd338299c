#pragma once
// Skill 24: lightning strikes in a column or a grid; each hits and paralyses the full-height band
// around its x.

#include "battle/model/AreaStrikeModel.h"

class LightningUnitModel : public StrikeUnitModel {
public:
    explicit LightningUnitModel(float palsyTime) : StrikeUnitModel({85, 490}, 0.5f), palsyTime_(palsyTime) {}

protected:
    bool reaches(engine::Vec2 at) const override;
    void strike(MonsterModel& monster) override;

private:
    float palsyTime_;
};

class LightningModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

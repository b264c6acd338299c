#pragma once
// Skill 13: heavy bombs from the main cannon in a row, each hitting a full-height band and
// pushing the monsters in it far back.

#include "battle/model/AreaStrikeModel.h"

class HeavyBombUnitModel : public StrikeUnitModel {
public:
    HeavyBombUnitModel() : StrikeUnitModel({85, 490}, 0.2f) {}
    // The source: the main cannon's muzzle.
    void init() override;

protected:
    bool reaches(engine::Vec2 at) const override;
    void strike(MonsterModel& monster) override;
};

class HeavyBombModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

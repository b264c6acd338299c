#pragma once
// Skill 11: grenades thrown on a circle around the cast point, each exploding 0.8 s after it drops.

#include "battle/model/AreaStrikeModel.h"

class GrenadeUnitModel : public StrikeUnitModel {
public:
    GrenadeUnitModel() : StrikeUnitModel({63, 480}, 0.8f) {}
    // Lands on its drop point, then strikes.
    void bomb() override;

protected:
    bool reaches(engine::Vec2 at) const override;
    void strike(MonsterModel& monster) override;
};

class GrenadeModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

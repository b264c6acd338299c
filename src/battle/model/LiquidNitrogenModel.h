#pragma once
// Skill 23: freezing strikes from the ice tower, in a row or a grid; each hits and freezes the
// monsters near its point.

#include "battle/model/AreaStrikeModel.h"

class LiquidNitrogenUnitModel : public StrikeUnitModel {
public:
    explicit LiquidNitrogenUnitModel(float freezeTime) : StrikeUnitModel({63, 480}, 0.8f), freezeTime_(freezeTime) {}
    // The source: the attack position of the tower that carries the liquid nitrogen.
    void init() override;
    // Lands on its drop point, then strikes.
    void bomb() override;

protected:
    bool reaches(engine::Vec2 at) const override;
    void strike(MonsterModel& monster) override;

private:
    float freezeTime_;
};

class LiquidNitrogenModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

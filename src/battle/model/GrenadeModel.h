#pragma once
// Skill 11: grenades thrown on a circle around the cast point, each exploding 0.8 s after it drops.

#include "battle/model/AreaStrikeModel.h"

class GrenadeUnitModel : public SkillUnitModel {
public:
    void update(float dt) override;
    void bomb();
    engine::Vec2 getSrcPos() const { return src_; }
    float getDelay() const { return delay_; }

private:
    engine::Vec2 src_{63, 480};
    float delay_ = 0.8f;
};

class GrenadeModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

#pragma once
// Skill 24: lightning strikes in a column or a grid; each hits and paralyses the full-height band
// around its x.

#include "battle/model/AreaStrikeModel.h"

class LightningUnitModel : public SkillUnitModel {
public:
    explicit LightningUnitModel(float palsyTime) : palsyTime_(palsyTime) {}
    void update(float dt) override;
    void bomb();
    float getSrcX() const { return src_.x; }
    float getSrcY() const { return src_.y; }
    float getDelay() const { return delay_; }

private:
    engine::Vec2 src_{85, 490};
    float delay_ = 0.5f;
    float palsyTime_;
};

class LightningModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

#pragma once
// Skill 23: freezing strikes from the ice tower, in a row or a grid; each hits and freezes the
// monsters near its point.

#include "battle/model/AreaStrikeModel.h"

class LiquidNitrogenUnitModel : public SkillUnitModel {
public:
    explicit LiquidNitrogenUnitModel(float freezeTime) : freezeTime_(freezeTime) {}
    // The source: the attack position of the tower that carries the liquid nitrogen.
    void init() override;
    void update(float dt) override;
    void bomb();
    float getSrcX() const { return src_.x; }
    float getSrcY() const { return src_.y; }
    float getDelay() const { return delay_; }

private:
    engine::Vec2 src_{63, 480};
    float delay_ = 0.8f;
    float freezeTime_;
};

class LiquidNitrogenModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

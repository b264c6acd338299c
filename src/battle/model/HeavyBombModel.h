#pragma once
// Skill 13: heavy bombs from the main cannon in a row, each hitting a full-height band and
// pushing the monsters in it far back.

#include "battle/model/AreaStrikeModel.h"

class HeavyBombUnitModel : public SkillUnitModel {
public:
    // The source: the main cannon's muzzle.
    void init() override;
    void update(float dt) override;
    void bomb();
    engine::Vec2 getSrcPos() const { return src_; }
    float getDelay() const { return delay_; }

private:
    engine::Vec2 src_{85, 490};
    float delay_ = 0.2f;
};

class HeavyBombModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

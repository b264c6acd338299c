#pragma once
// Skill 22: burning patches in a row from the napalm tower; each burns the full-height band under
// it every 0.2 s for the keep time.

#include "battle/model/AreaStrikeModel.h"

class NapalmUnitModel : public SkillUnitModel {
public:
    explicit NapalmUnitModel(float life) : life_(life) {}
    // The source: the attack position of the tower that carries the napalm.
    void init() override;
    void update(float dt) override;
    void burn();
    bool isBombed() const { return elapsed_ > 0; }
    float getSrcX() const { return src_.x; }
    float getSrcY() const { return src_.y; }
    float getDelay() const { return flight_; }

private:
    engine::Vec2 src_{63, 480};
    float flight_ = 0.3f;
    float life_;
    float elapsed_ = -flight_;  // 0 on landing
    float tickInterval_ = 0.2f;
    float ticks_ = 0;
};

class NapalmModel : public AreaStrikeModel {
protected:
    void layOut(float x, float y, int count, float range, float aimRange) override;
    std::unique_ptr<SkillUnitModel> createUnit(const UnitData& point, int index) override;
};

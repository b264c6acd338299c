#pragma once
// Skill 21: homing rockets from the rocket tower at the monsters around the cast point, one every
// 0.1 s; each explodes as it passes its target and knocks it back a little.

#include "battle/model/SkillModel.h"

class RocketBarrageUnitModel : public SkillUnitModel {
public:
    explicit RocketBarrageUnitModel(int targetId) : target_(targetId) {}
    // The launch drift from the battle's skill stream.
    void init() override;
    void update(float dt) override;
    void bomb();
    int getTargetId() const { return target_; }
    float getDstX() const { return aim_.x; }
    float getDstY() const { return aim_.y; }
    // Degrees, from the velocity.
    float getRotation() const;
    engine::Vec2 getVelocity() const { return velocity_; }

private:
    int target_;
    engine::Vec2 velocity_{-200, 0};
    float thrust_ = 2500;
    engine::Vec2 acceleration_;
    engine::Vec2 aim_;
};

class RocketBarrageModel : public SkillModel {
public:
    // Chooses the targets among the monsters within the aim range of the cast point.
    void init() override;
    void update(float dt) override;
    int getRocketCount() const { return count_; }
    int getLaunched() const { return launched_; }

private:
    int count_ = 10;
    int launched_ = 0;
    float interval_ = 0.1f;
    float timer_ = 0;
};

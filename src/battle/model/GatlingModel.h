#pragma once
// The gatling (model 504): each attack is a burst of BURST_SIZE shots, SHOT_SPACING seconds
// apart, sharing its power.

#include "battle/model/MonsterModel.h"

class GatlingModel : public MonsterModel {
public:
    static constexpr int BURST_SIZE = 5;
    static constexpr float SHOT_SPACING = 0.12f;

    void init(int monId, int seqId, float x, float y, float hpRate, float atkRate) override;
    void attackAnimation(float dt) override;
    int getShotsLeft() const { return shotsLeft_; }

private:
    int shotsLeft_ = BURST_SIZE;
    int burstSize_ = BURST_SIZE;
    float shotSpacing_ = SHOT_SPACING;
};

#pragma once
// The heavy cannon (weapon 13): one piercing bullet at 3000 units per second, with the plain
// cannon's spread, that shares its damage out along its line.

#include "battle/model/CannonModel.h"

class HeavyCannonModel : public CannonModel {
public:
    static constexpr float HEAVY_BULLET_SPEED = 3000;

    using CannonModel::CannonModel;

    void initVariables() override;
    void shoot() override;
    float getFirstShare() const { return firstShare_; }
    float getPierceShare() const { return pierceShare_; }

private:
    float firstShare_ = 0;
    float pierceShare_ = 0;
};

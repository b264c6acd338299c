#pragma once
// The shotgun (weapon 12): a fan of pellets over 10 degrees around its aim, every other one
// faster.

#include "battle/model/CannonModel.h"

class ShotgunModel : public CannonModel {
public:
    static constexpr float FAN = 10;
    static constexpr float EXTRA_SPEED = 1200;

    using CannonModel::CannonModel;

    void initVariables() override;
    void shoot() override;
    int getPelletCount() const { return pelletCount_; }

private:
    int pelletCount_ = 0;
};

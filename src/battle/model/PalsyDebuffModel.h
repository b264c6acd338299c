#pragma once
// Palsy: the target walks and attacks at 0.4 times its speed for the first duration.

#include "battle/model/DebuffModel.h"

class PalsyDebuffModel : public DebuffModel {
public:
    static constexpr int SPEED_ITEM_ID = 0;
    static constexpr float SPEED_RATE = 0.4f;

    void onStart() override;
};

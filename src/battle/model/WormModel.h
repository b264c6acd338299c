#pragma once
// The worm (model 5): borrows the row of the mission's last fatty-model monster (its own row
// without one), keeps 30 % of its hit points and crawls out in its appearance first.

#include "battle/model/MonsterModel.h"

class WormModel : public MonsterModel {
public:
    static constexpr int LENDER_MODEL = 203;
    static constexpr float HP_SHARE = 0.3f;

    void init(int monId, int seqId, float x, float y, float hpRate, float atkRate) override;
};

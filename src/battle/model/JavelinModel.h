#pragma once
// The javelin thrower (model 204): on the hit that takes it below half hit points it drops its
// javelins and fights in melee with a smaller body.

#include "battle/model/MonsterModel.h"

class JavelinModel : public MonsterModel {
public:
    static constexpr int MELEE_RANGE = 50;
    static constexpr int MELEE_SPEED = 70;

    void beHit(int damage, bool critical) override;
    bool isMelee() const { return melee_; }

private:
    bool melee_ = false;
};

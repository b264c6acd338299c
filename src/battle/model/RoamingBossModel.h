#pragma once
// A boss that never walks to the wall: it roams the right part of the field from one random
// point to the next and, at the end of a move once its attack interval has passed, attacks from
// afar or uses its skill. The Cowboy and the Jixie.

#include "battle/model/MonsterModel.h"

class RoamingBossModel : public MonsterModel {
public:
    static constexpr int NO_ACTION = -1;
    static constexpr int ACTION_ATTACK = 0;
    static constexpr int ACTION_SKILL = 1;

    void update(float dt) override;
    // Moves along the direction at its move speed (its move rate does not apply).
    void walk(float dt) override;
    void repel(float dt) override;

    void checkNextAction();
    void checkNextMove();
    virtual void moveFinished() = 0;

    bool isMoving() const { return moving_; }
    engine::Vec2 getMoveTarget() const { return {moveTargetX_, moveTargetY_}; }
    int getNextAction() const { return nextAction_; }

protected:
    // Called from update before the base step.
    virtual void beforeUpdate(float) {}

    bool moving_ = false;
    float moveTargetX_ = 0;
    float moveTargetY_ = 0;
    int nextAction_ = NO_ACTION;
    float moveTimeLeft_ = 0;
};

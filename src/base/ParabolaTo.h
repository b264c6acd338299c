#pragma once
// Moves a node along a parabola from a start point to an end point under a constant vertical
// acceleration (negative gravity pulls down). The node is put on the start point when the action
// starts, wherever it was, and reaches the end point when it ends, in either horizontal direction.

#include "engine/base/Vec2.h"
#include "engine/core/Action.h"

class ParabolaTo : public engine::ActionInterval {
public:
    // Null when the duration is negative or not finite.
    static ParabolaTo* create(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity);
    bool initWithDuration(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity);

    ParabolaTo* clone() const override;
    // There is no reverse move.
    ParabolaTo* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

    float getHorizontalSpeed() const { return speedX_; }
    float getVerticalSpeed() const { return speedY_; }

    ParabolaTo() = default;
    ~ParabolaTo() override;

private:
    engine::Vec2 _start;
    engine::Vec2 _end;
    float speedX_ = 0.0f;
    float speedY_ = 0.0f;
    float gravity_ = 0.0f;
};

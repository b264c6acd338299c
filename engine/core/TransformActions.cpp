/*
 * Each action reads the node's position, scale or rotation in startWithTarget, and update then
 * sets that property from the progress, so the start has to come before the first update. Moves
 * and jumps also remember the position they wrote last, which lets them take in movement from
 * elsewhere; scaling and turning overwrite it. MoveTo, JumpTo and ScaleBy inherit update and fill
 * in their distance or end value at the start. clone passes on the parameters of creation, not the
 * state of a run.
 */
#include "engine/core/TransformActions.h"

#include <cmath>

namespace engine {

// ---- MoveBy / MoveTo ----

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleasedWith<MoveBy>([&](MoveBy& a) { return a.initWithDelta(duration, delta); });
}

bool MoveBy::initWithDelta(float duration, const Vec2& delta) {
    if (!initWithDuration(duration)) return false;
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

void MoveBy::update(float progress) {
    if (!target_) return;
    // Whatever moved the node since the last step moves the path along.
    start_ += target_->getPosition() - previous_;
    // With a delta of (100, 0) from x = 0, progress 0.5 sets x = 50. If another action then pushes
    // the node to 60, start_ becomes 10 and progress 1 ends at 110.
    const Vec2 position = start_ + delta_ * progress;
    target_->setPosition(position);
    // Has to be exactly what was just set, or the next step would count this action's own movement
    // as someone else's.
    previous_ = position;
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }
MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleasedWith<MoveTo>([&](MoveTo& a) { return a.initWithPosition(duration, position); });
}

bool MoveTo::initWithPosition(float duration, const Vec2& position) {
    // The zero delta is a placeholder; startWithTarget measures the real one once the node is
    // known.
    if (!initWithDelta(duration, Vec2())) return false;
    end_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Measured anew at each start: a node at x = 30 with an end at 100 gets a delta of 70, and the
    // same action started from 80 gets 20.
    if (target) delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }

// ---- JumpBy / JumpTo ----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleasedWith<JumpBy>([&](JumpBy& a) { return a.initWithJump(duration, delta, height, jumps); });
}

bool JumpBy::initWithJump(float duration, const Vec2& delta, float height, int jumps) {
    // At least one jump is required; with 0 jumps the lift in update would stay at zero all the
    // way.
    if (jumps < 1 || !initWithDuration(duration)) return false;
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

void JumpBy::update(float progress) {
    if (!target_) return;
    // The fraction of the current hop that is done. With 2 jumps, progress 0.75 gives 1.5, so hop
    // is 0.5, the middle of the second hop. At progress 1 it is 0 again, so the jump ends without
    // lift.
    const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0f);
    // A parabola that is 0 at both ends of a hop; the factor 4 makes it reach height_ at hop 0.5,
    // where hop * (1 - hop) is 0.25.
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    start_ += target_->getPosition() - previous_;
    const Vec2 position = start_ + Vec2(delta_.x * progress, delta_.y * progress + lift);
    target_->setPosition(position);
    // Includes the lift, so the next step does not take the hop itself for outside movement.
    previous_ = position;
}

JumpBy* JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleasedWith<JumpTo>([&](JumpTo& a) {
        // The delta is zero until startWithTarget sets it from end_ and the node's position.
        if (!a.initWithJump(duration, Vec2(), height, jumps)) return false;
        a.end_ = position;
        return true;
    });
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the delta of any earlier run, so a second start still heads for end_.
    if (target) delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }

// ---- ScaleTo / ScaleBy ----

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleasedWith<ScaleTo>([&](ScaleTo& a) { return a.initWithScale(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithScale(float duration, float scaleX, float scaleY) {
    if (!initWithDuration(duration)) return false;
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!target_) return;
    // Computed from the scale at the start, not the current one, so a scale set by others during
    // the run is overwritten at the next step.
    target_->setScale(startX_ + (endX_ - startX_) * progress, startY_ + (endY_ - startY_) * progress);
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleasedWith<ScaleBy>([&](ScaleBy& a) {
        if (!a.initWithScale(duration, factorX, factorY)) return false;
        a.factorX_ = factorX;
        a.factorY_ = factorY;
        return true;
    });
}

void ScaleBy::startWithTarget(Node* target) {
    // Has to come first, as it reads the start scale that the end scale is built on. A node at
    // scale 2 with a factor of 3 ends at 6.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// The factors are passed on rather than endX_ and endY_, which hold an absolute scale once the
// action has started.
ScaleBy* ScaleBy::clone() const { return create(getDuration(), factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const {
    // The way back uses reciprocals, 0.25 for a factor of 4, and a factor of 0 has none.
    if (factorX_ == 0.0f || factorY_ == 0.0f) return nullptr;
    return create(getDuration(), 1.0f / factorX_, 1.0f / factorY_);
}

// ---- RotateTo / RotateBy ----

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleasedWith<RotateTo>([&](RotateTo& a) { return a.initWithAngle(duration, degrees); });
}

bool RotateTo::initWithAngle(float duration, float degrees) {
    // An infinite or NaN angle would make the fmod in startWithTarget give NaN, and the rotation
    // with it.
    if (!std::isfinite(degrees) || !initWithDuration(duration)) return false;
    end_ = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getRotation();
    // fmod drops whole turns but keeps the sign, so the result lies between -360 and 360 and one
    // correction brings it within half a turn. From 350 to 10 it is -340, which becomes +20; from
    // 10 to 350 it is 340, which becomes -20.
    float turn = std::fmod(end_ - start_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float progress) {
    if (!target_) return;
    // start_ + turn_ can differ from end_ by whole turns: 350 + 20 is 370 where 10 was asked for.
    // The last step therefore writes end_ itself.
    target_->setRotation(progress == 1.0f ? end_ : start_ + turn_ * progress);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), end_); }

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleasedWith<RotateBy>([&](RotateBy& a) { return a.initWithAngle(duration, degrees); });
}

bool RotateBy::initWithAngle(float duration, float degrees) {
    if (!initWithDuration(duration)) return false;
    // Kept in full, without the reduction that RotateTo makes, so 720 turns the node twice.
    angle_ = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (target_) target_->setRotation(start_ + angle_ * progress);
}

RotateBy* RotateBy::clone() const { return create(getDuration(), angle_); }
RotateBy* RotateBy::reverse() const { return create(getDuration(), -angle_); }

}  // namespace engine

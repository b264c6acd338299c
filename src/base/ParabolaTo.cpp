#include "base/ParabolaTo.h"

#include <cmath>

ParabolaTo::~ParabolaTo() = default;

ParabolaTo* ParabolaTo::create(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity) {
    return engine::createAutoreleasedWith<ParabolaTo>(
        [&](ParabolaTo& action) { return action.initWithDuration(duration, start, end, gravity); });
}

bool ParabolaTo::initWithDuration(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    _start = start;
    _end = end;
    gravity_ = gravity;
    const float d = duration;
    if (d == 0.0f) {
        // Done on the first step, at the end point.
        speedX_ = 0.0f;
        speedY_ = 0.0f;
        return true;
    }
    speedX_ = std::fabs(end.x - start.x) / d;
    if (gravity < 0.0f) {
        // t1 and t2 are the two candidate moments of the highest point; the one chosen makes the
        // curve end at the end point's height.
        const float t1 = (d * d - 2.0f * std::fabs(end.y - start.y) / gravity) * 0.5f / d;
        const float t2 = d - t1;
        if (start.y > end.y) {
            speedY_ = t1 < t2 ? -gravity * t1 : -gravity * t2;
        } else {
            speedY_ = t1 > t2 ? -gravity * t1 : -gravity * t2;
        }
    } else {
        // No pull or an upward one: the start speed that still ends at the end point.
        speedY_ = (end.y - start.y) / d - gravity * d / 2.0f;
    }
    return true;
}

ParabolaTo* ParabolaTo::clone() const { return ParabolaTo::create(getDuration(), _start, _end, gravity_); }

void ParabolaTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) target->setPosition(_start);
}

void ParabolaTo::update(float progress) {
    if (!target_) return;
    if (getDuration() == 0.0f) {
        target_->setPosition(_end);
        return;
    }
    const float t = progress * getDuration();
    const float direction = _end.x < _start.x ? -1.0f : 1.0f;
    const float x = _start.x + direction * (speedX_ * t);
    const float rise = speedY_ * t;
    const double fall = static_cast<double>(gravity_) / 2.0 * t * t;
    const float y = _start.y + static_cast<float>(static_cast<double>(rise) + fall);
    target_->setPosition(x, y);
}

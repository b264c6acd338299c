/*
 * Turns frame time into update calls: starting rewinds an action, step records that it ran and
 * reports progress, and isDone reads that record.
 */
#include "engine/core/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f) return false;
    setDuration(duration);
    elapsed_ = 0.0f;
    stepped_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    if (std::isfinite(dt) && dt > 0.0f) elapsed_ += dt;
    // Without this flag an action of duration 0 would count as done before its first step, as 0 >=
    // 0 already holds.
    stepped_ = true;
    const float duration = getDuration();
    update(duration > 0.0f ? std::min(1.0f, elapsed_ / duration) : 1.0f);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    done_ = true;
    update(1.0f);
}

}  // namespace engine

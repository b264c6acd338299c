/*
 * Moves a node's percentage between two values over an interval. Starting looks up the node's
 * ProgressTarget interface once and fixes the starting value, each update writes an interpolated
 * percentage through that pointer, and stopping drops it. ProgressFromTo reuses all of this and
 * replaces only the starting value.
 */
#include "engine/core/ProgressActions.h"

#include "engine/base/Log.h"
#include "engine/core/ProgressTarget.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAutoreleasedWith<ProgressTo>([&](ProgressTo& a) {
        if (!a.initWithDuration(duration)) return false;
        a.to_ = percentage;
        return true;
    });
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    progressTarget_ = dynamic_cast<ProgressTarget*>(target);
    if (target && !progressTarget_) {
        QV_LOGE("ProgressTo: the node shows no percentage");
        return;
    }
    if (progressTarget_) from_ = progressTarget_->getPercentage();
}

void ProgressTo::update(float progress) {
    // From 20 to 80, a progress of 0.25 sets 35.
    if (target_ && progressTarget_) progressTarget_->setPercentage(from_ + (to_ - from_) * progress);
}

void ProgressTo::stop() {
    progressTarget_ = nullptr;
    ActionInterval::stop();
}

ProgressTo* ProgressTo::clone() const { return create(getDuration(), to_); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleasedWith<ProgressFromTo>([&](ProgressFromTo& a) {
        if (!a.initWithDuration(duration)) return false;
        a.start_ = fromPercentage;
        a.to_ = toPercentage;
        return true;
    });
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // Must follow the base call, which has just set from_ to the node's current percentage.
    from_ = start_;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), start_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(getDuration(), to_, start_); }

}  // namespace engine

/*
 * Plays a finger to and fro between two points from one signed clock: below zero it waits, from
 * zero on it drags. update() turns the clock into touches on the tracker that onEnter() makes and
 * onExit() cancels.
 */
#include "SyntheticDrag.h"

#include <algorithm>

#include "base/UIHelper.h"

namespace host {

namespace {
constexpr int kFingerId = 7;
}

SyntheticDrag* SyntheticDrag::create(engine::Vec2 from, engine::Vec2 to, float delay, float seconds, float pause) {
    return engine::createAutoreleasedWith<SyntheticDrag>([&](SyntheticDrag& d) {
        d.from_ = from;
        d.to_ = to;
        d.delay_ = std::max(0.0f, delay);
        // The lower limit of 1/60 s also keeps update() from dividing by zero.
        d.seconds_ = std::max(1.0f / 60.0f, seconds);
        d.pause_ = std::max(0.0f, pause);
        d.clock_ = -d.delay_;
        return d.init();
    });
}

void SyntheticDrag::onEnter() {
    engine::Node::onEnter();
    if (!finger_) finger_ = std::make_unique<engine::TouchTracker>();
    scheduleUpdate();
}

void SyntheticDrag::onExit() {
    if (finger_) finger_->cancelAll();
    down_ = false;
    engine::Node::onExit();
}

void SyntheticDrag::update(float dt) {
    if (!finger_) return;
    if (!UIHelper::isVisibleParent(this)) {
        // Hidden: nothing to drag; the first drag plays again once the node shows.
        if (down_) finger_->cancelAll();
        down_ = false;
        backwards_ = false;
        clock_ = -delay_;
        return;
    }
    clock_ += dt;
    if (clock_ < 0.0f) return;
    const engine::Vec2 start = backwards_ ? to_ : from_;
    const engine::Vec2 end = backwards_ ? from_ : to_;
    if (!down_) {
        finger_->began(kFingerId, start);
        down_ = true;
        // Going down takes a frame of its own, but the clock runs on, so the first move may
        // already be some way along.
        return;
    }
    const float progress = std::min(1.0f, clock_ / seconds_);
    finger_->moved(kFingerId, start + (end - start) * progress);
    if (progress < 1.0f) return;
    finger_->ended(kFingerId, end);
    down_ = false;
    backwards_ = !backwards_;
    ++finished_;
    // A pause of 0.5 restarts the clock at -0.5; time past the drag's end is dropped.
    clock_ = -pause_;
}

}  // namespace host

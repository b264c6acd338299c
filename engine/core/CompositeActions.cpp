/*
 * Builds larger actions from retained children and hands each child its share of the whole's
 * progress. A factory checks the children, sets the duration and retains them; after that
 * startWithTarget resets the bookkeeping, update drives the children, and stop ends what is still
 * started. Code run by a child may stop the composite itself, so target_ is tested again after
 * such calls. RepeatForever has no end and therefore works on seconds in step instead of on
 * progress. Copies and reversals make new children and go through the same factories.
 */
#include "engine/core/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool allPresent(const std::vector<FiniteTimeAction*>& actions, const char* what) {
    for (const FiniteTimeAction* action : actions) {
        if (!action) {
            QV_LOGE("%s: a part of the action is missing", what);
            return false;
        }
    }
    return true;
}

void retainAll(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->retain();
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->release();
    actions.clear();
}

// Clones or reverses every child; null when one gives nothing.
template <class Make>
std::vector<FiniteTimeAction*> mapped(const std::vector<FiniteTimeAction*>& actions, Make make) {
    std::vector<FiniteTimeAction*> result;
    result.reserve(actions.size());
    for (const FiniteTimeAction* action : actions) {
        FiniteTimeAction* made = make(action);
        // The empty list signals failure: callers compare its size with the source list, so a
        // composite without children can still be copied.
        if (!made) return {};
        result.push_back(made);
    }
    return result;
}

}  // namespace

// ---- DelayTime ----

DelayTime* DelayTime::create(float duration) {
    return createAutoreleasedWith<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(getDuration()); }

// ---- Sequence ----

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (!allPresent(actions, "Sequence")) return nullptr;
    return createAutoreleasedWith<Sequence>([&](Sequence& a) { return a.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0.0f;
    // Dereferences every entry, so it relies on create having refused null children first.
    for (const FiniteTimeAction* action : actions) total += action->getDuration();
    if (!initWithDuration(total)) return false;
    actions_ = actions;
    retainAll(actions_);
    float at = 0.0f;
    for (const FiniteTimeAction* action : actions_) {
        // Children of 1 s and 3 s get the slots 0 to 0.25 and 0.25 to 1. When the total is zero
        // every slot is 0 to 0, and the first update at progress 0 or more runs all children.
        const float start = total > 0.0f ? at / total : 0.0f;
        at += action->getDuration();
        starts_.push_back(start);
        ends_.push_back(total > 0.0f ? std::min(1.0f, at / total) : 0.0f);
    }
    // Pins the last slot to the end of the whole, so rounding cannot finish the last child before
    // progress reaches 1.
    if (!ends_.empty() && total > 0.0f) ends_.back() = 1.0f;
    return true;
}

Sequence::~Sequence() { releaseAll(actions_); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    next_ = 0;
    nextStarted_ = false;
}

void Sequence::update(float progress) {
    // One update may finish several children. With durations 1, 0 and 3 and progress 0.5, the
    // first two each get update(1) and stop, then the third gets (0.5 - 0.25) / 0.75, about 0.33.
    while (target_ && next_ < actions_.size()) {
        FiniteTimeAction* action = actions_[next_];
        const float start = starts_[next_];
        const float end = ends_[next_];
        if (progress < start) return;
        if (!nextStarted_) {
            nextStarted_ = true;
            action->startWithTarget(target_);
            if (!target_) return;
        }
        // Reaching this branch means start <= progress < end, so the divisor is above zero; an
        // instant child never gets here.
        if (progress < end) {
            action->update((progress - start) / (end - start));
            return;
        }
        // The child's slot is over: it ends, and the next one may start in this same step.
        action->update(1.0f);
        if (!target_) return;  // stopped from inside the child
        action->stop();
        nextStarted_ = false;
        ++next_;
    }
}

void Sequence::stop() {
    // Finished children were stopped in update and later ones never started, so only the current
    // child needs stopping.
    if (nextStarted_ && next_ < actions_.size()) actions_[next_]->stop();
    nextStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    auto children = mapped(actions_, [](const FiniteTimeAction* a) { return a->clone(); });
    return children.size() == actions_.size() ? create(children) : nullptr;
}

Sequence* Sequence::reverse() const {
    auto children = mapped(actions_, [](const FiniteTimeAction* a) { return a->reverse(); });
    if (children.size() != actions_.size()) return nullptr;
    std::reverse(children.begin(), children.end());
    return create(children);
}

// ---- Spawn ----

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (!allPresent(actions, "Spawn")) return nullptr;
    return createAutoreleasedWith<Spawn>([&](Spawn& a) { return a.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (const FiniteTimeAction* action : actions) longest = std::max(longest, action->getDuration());
    if (!initWithDuration(longest)) return false;
    actions_ = actions;
    retainAll(actions_);
    instantDone_.assign(actions_.size(), false);
    return true;
}

Spawn::~Spawn() { releaseAll(actions_); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    instantDone_.assign(actions_.size(), false);
    // Set before the children start, so a stop triggered from inside one of those starts is still
    // passed on to the children.
    started_ = true;
    for (FiniteTimeAction* action : actions_) {
        // A child's start may have stopped the spawn; the remaining children are then not started.
        if (!target_) return;
        action->startWithTarget(target_);
    }
}

void Spawn::update(float progress) {
    const float whole = getDuration();
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        FiniteTimeAction* action = actions_[i];
        const float own = action->getDuration();
        // An instant child has no time to scale by, so it gets a single update(1) on the first
        // update, whatever the progress. The flag is set before the call so that a nested update
        // cannot run it twice.
        if (own <= 0.0f) {
            if (!instantDone_[i]) {
                instantDone_[i] = true;
                action->update(1.0f);
            }
        } else if (own >= whole) {
            action->update(progress);  // the longest child follows the progress as it is (easing included)
        } else {
            // Converts progress of the whole into the child's own. In a 4 s spawn a 1 s child is
            // at 0.5 when progress is 0.125; from 0.25 on it keeps receiving 1.
            action->update(std::min(1.0f, progress * whole / own));
        }
    }
}

void Spawn::stop() {
    if (started_) {
        started_ = false;
        // Children that finished early are stopped here as well, since update never stops them;
        // started_ keeps a second call from repeating this.
        for (FiniteTimeAction* action : actions_) action->stop();
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    auto children = mapped(actions_, [](const FiniteTimeAction* a) { return a->clone(); });
    return children.size() == actions_.size() ? create(children) : nullptr;
}

Spawn* Spawn::reverse() const {
    auto children = mapped(actions_, [](const FiniteTimeAction* a) { return a->reverse(); });
    return children.size() == actions_.size() ? create(children) : nullptr;
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        QV_LOGE("Repeat: the action to repeat is missing");
        return nullptr;
    }
    return createAutoreleasedWith<Repeat>([&](Repeat& a) {
        // Three rounds of a 2 s action last 6 s. With zero times the duration is zero and update
        // never touches the inner action.
        if (!a.initWithDuration(action->getDuration() * static_cast<float>(times))) return false;
        a.inner_ = action;
        a.inner_->retain();
        a.times_ = times;
        return true;
    });
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float progress) {
    // The whole part counts finished rounds and the rest is the place within the current one: 3
    // times at progress 0.5 gives 1.5, so round one ends and round two stands at 0.5.
    const float rounds = progress * static_cast<float>(times_);
    while (target_ && completed_ < times_) {
        // The test on progress completes all remaining rounds at the end even if the product was
        // rounded down. Rounds of an instant action also all run in that update.
        const bool roundOver = rounds >= static_cast<float>(completed_ + 1) || progress >= 1.0f;
        const float within = rounds - static_cast<float>(completed_);
        // A round starts only after progress has moved into it. At exactly 1.0 rounds the first
        // one ends and the second waits for a later update.
        if (!roundOver && within <= 0.0f) return;
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
            if (!target_) return;
        }
        if (!roundOver) {
            inner_->update(within);
            return;
        }
        inner_->update(1.0f);
        if (!target_) return;
        // Each round is stopped and started anew, so the inner action takes its start state from
        // the target as the previous round left it.
        inner_->stop();
        innerStarted_ = false;
        ++completed_;
    }
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* inner = inner_->clone();
    return inner ? create(inner, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* inner = inner_->reverse();
    return inner ? create(inner, times_) : nullptr;
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        QV_LOGE("RepeatForever: the action to repeat is missing");
        return nullptr;
    }
    return createAutoreleasedWith<RepeatForever>([&](RepeatForever& a) {
        a.inner_ = action;
        a.inner_->retain();
        return true;
    });
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Started at once rather than on the first step, so while target_ is set the inner action
    // counts as started.
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    // Uses the inner action's own step, so its elapsed time tells below when a round is over and
    // by how much.
    inner_->step(dt);
    if (!target_) return;
    const float duration = inner_->getDuration();
    // Bounded: a frame far longer than the inner action does not run it without end.
    for (int rounds = 0; inner_->isDone() && rounds < 64; ++rounds) {
        // Read before the restart begins a new round. A 1 s action at 1.25 s elapsed carries 0.25
        // s into the next one.
        float over = inner_->getElapsed() - duration;
        inner_->stop();
        inner_->startWithTarget(target_);
        if (duration <= 0.0f) return;  // no duration: once per frame
        // Whole rounds missed in a long frame are skipped, not played: 3.5 s left over from a 1 s
        // action becomes 0.5 s.
        if (over > duration) over = std::fmod(over, duration);
        inner_->step(over);
        if (!target_) return;
    }
}

void RepeatForever::stop() {
    // target_ tells whether the inner action is started, so it is tested before the base class
    // stops.
    if (target_) inner_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* inner = inner_->clone();
    return inner ? create(inner) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* inner = inner_->reverse();
    return inner ? create(inner) : nullptr;
}

}  // namespace engine

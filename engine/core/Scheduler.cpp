/*
 * Keeps one update entry and any number of keyed timers per target and runs them once per frame.
 * Ordered vectors own the entries, while two maps by target hold raw pointers to them for lookup.
 * A frame runs the queued functions, then the updates, then the timers. Unscheduling marks an
 * entry dead but leaves its memory in place, because callbacks and node notifications can re-enter
 * in the middle of a pass; removeDead later frees it. Node events reach the same marking and
 * pausing code through the observer interface.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Holds a keep-alive reference for the length of a callback.
class KeepAlive {
public:
    explicit KeepAlive(Ref* ref) : ref_(ref) {
        if (ref_) ref_->retain();
    }
    // If this is the last reference, the release destroys the node and re-enters the scheduler
    // through onNodeDestroyed, so the entry must outlive this guard.
    ~KeepAlive() {
        if (ref_) ref_->release();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* ref_;
};

// NaN, infinite and negative values become 0, so they cannot make a timer's elapsed time run
// backwards.
float sanitizedTime(float t) { return std::isfinite(t) && t > 0.0f ? t : 0.0f; }

}  // namespace

Scheduler::Scheduler() { NodeHooks::addObserver(this); }

Scheduler::~Scheduler() {
    // Detached first, so node events set off by the releases below no longer reach a scheduler
    // that is being torn down.
    NodeHooks::removeObserver(this);
    // Callbacks may hold references whose release re-enters the scheduler; move them out first.
    auto updates = std::move(updates_);
    auto pending = std::move(pendingUpdates_);
    auto timers = std::move(timers_);
    auto queue = std::move(nextFrame_);
    updateByTarget_.clear();
    timersByTarget_.clear();
}

void Scheduler::setTimeScale(float scale) { timeScale_ = sanitizedTime(scale); }

void Scheduler::update(float dt) {
    const float scaled = sanitizedTime(dt) * timeScale_;

    if (!nextFrame_.empty()) {
        std::vector<std::function<void()>> queue;
        // Swapped out first, so a function queued by one of these lands in the emptied nextFrame_
        // and waits a frame, and the vector being walked never reallocates.
        queue.swap(nextFrame_);
        for (auto& function : queue) {
            if (function) function();
        }
    }

    // While this is set, new updates go to pendingUpdates_ and dead entries stay allocated, so a
    // callback invalidates neither the indices nor the entry references below.
    iterating_ = true;
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& entry = *updates_[i];
        if (entry.dead || entry.paused || !entry.callback) continue;
        KeepAlive keep(entry.keepAlive);
        entry.callback(scaled);
    }
    // Timers added by a timer callback are appended past this count and wait for the next frame.
    // The append may reallocate timers_, but the Timer objects are heap-allocated and stay put.
    timersToRun_ = timers_.size();
    for (size_t i = 0; i < timersToRun_; ++i) {
        Timer& timer = *timers_[i];
        if (timer.dead || timer.paused) continue;
        runTimer(timer, scaled);
    }
    iterating_ = false;
    removeDead();
}

// Adds the frame's time and fires as often as it covers, carrying the remainder over. With delay
// 1, interval 0.25 and a frame of 1.6, it fires with 1, 0.25 and 0.25 and keeps about 0.1 for the
// next frame.
void Scheduler::runTimer(Timer& timer, float dt) {
    KeepAlive keep(timer.keepAlive);
    timer.sinceFired += dt;
    float wait = (timer.fired == 0 && timer.delay > 0.0f) ? timer.delay : timer.interval;
    // Rechecked after a callback, so one that unschedules or pauses its own timer ends the
    // catch-up at once.
    while (!timer.dead && !timer.paused && timer.sinceFired >= wait) {
        float passed;
        if (wait > 0.0f) {
            passed = wait;
            timer.sinceFired -= wait;
        } else {
            // A zero wait hands over the whole accumulated time, including what was left after a
            // delay.
            passed = timer.sinceFired;
            timer.sinceFired = 0.0f;
        }
        ++timer.fired;
        const bool last = timer.repeat != kRepeatForever && timer.fired > timer.repeat;
        if (last) {
            // Marked before the callback runs, so the callback finds its key free and can schedule
            // it again without the new timer being affected.
            timer.dead = true;
            hasDeadTimers_ = true;
        }
        timer.callback(passed);
        if (last) break;
        wait = timer.interval;
        if (wait <= 0.0f) break;  // every-frame timers fire once per frame
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // An entry with priority 0 and sequence 5 goes between (0, 3) and (1, 4), so equal priorities
    // keep their scheduling order.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), entry,
                                     [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                                         if (a->priority != b->priority) return a->priority < b->priority;
                                         return a->sequence < b->sequence;
                                     });
    updates_.insert(position, std::move(entry));
}

void Scheduler::scheduleUpdate(const void* target, Callback callback, int priority, bool paused, Ref* keepAlive) {
    if (!target || !callback) {
        QV_LOGE("Scheduler::scheduleUpdate without a target or callback");
        return;
    }
    auto found = updateByTarget_.find(target);
    if (found != updateByTarget_.end()) {
        UpdateEntry* existing = found->second;
        // The same priority leaves the existing entry untouched, with its old callback and pause
        // state.
        if (existing->priority == priority) return;
        // A new priority: the old entry goes, a new one takes its place in the order.
        existing->dead = true;
        hasDeadUpdates_ = true;
        updateByTarget_.erase(found);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    // Stored without a retain; the reference is taken only around a callback, so scheduling alone
    // does not keep a node alive.
    entry->keepAlive = keepAlive;
    entry->callback = std::move(callback);
    entry->priority = priority;
    entry->sequence = nextSequence_++;
    entry->paused = paused;
    updateByTarget_[target] = entry.get();
    if (iterating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto found = updateByTarget_.find(target);
    if (found == updateByTarget_.end()) return;
    found->second->dead = true;
    hasDeadUpdates_ = true;
    updateByTarget_.erase(found);
}

bool Scheduler::isUpdateScheduled(const void* target) const { return updateByTarget_.count(target) != 0; }

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) const {
    auto found = timersByTarget_.find(target);
    if (found == timersByTarget_.end()) return nullptr;
    for (Timer* timer : found->second) {
        // Dead timers stay listed until removeDead, so a finished or replaced one with the same
        // key must be passed over.
        if (!timer->dead && timer->key == key) return timer;
    }
    return nullptr;
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused, Ref* keepAlive) {
    if (!target || !callback) {
        QV_LOGE("Scheduler::schedule without a target or callback (key \"%s\")", key.c_str());
        return;
    }
    if (Timer* old = findTimer(target, key)) {
        old->dead = true;
        hasDeadTimers_ = true;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->keepAlive = keepAlive;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = sanitizedTime(interval);
    timer->delay = sanitizedTime(delay);
    timer->repeat = repeat;
    timer->paused = paused;
    timersByTarget_[target].push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* timer = findTimer(target, key)) {
        timer->dead = true;
        hasDeadTimers_ = true;
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    auto found = timersByTarget_.find(target);
    if (found == timersByTarget_.end()) return;
    for (Timer* timer : found->second) timer->dead = true;
    hasDeadTimers_ = true;
}

void Scheduler::unscheduleAll() {
    for (auto& entry : updates_) entry->dead = true;
    for (auto& entry : pendingUpdates_) entry->dead = true;
    for (auto& timer : timers_) timer->dead = true;
    // timersByTarget_ is not cleared here: removeDead takes the dead timers out of it one by one.
    updateByTarget_.clear();
    hasDeadUpdates_ = hasDeadTimers_ = true;
    std::vector<std::function<void()>> queue;
    queue.swap(nextFrame_);
    // During an update the entries are still being walked, and update itself calls removeDead at
    // its end.
    if (!iterating_) removeDead();
}

void Scheduler::setPaused(const void* target, bool paused) {
    auto update = updateByTarget_.find(target);
    if (update != updateByTarget_.end()) update->second->paused = paused;
    auto timers = timersByTarget_.find(target);
    if (timers != timersByTarget_.end()) {
        for (Timer* timer : timers->second) timer->paused = paused;
    }
}

void Scheduler::pauseTarget(const void* target) { setPaused(target, true); }
void Scheduler::resumeTarget(const void* target) { setPaused(target, false); }

bool Scheduler::isTargetPaused(const void* target) const {
    auto update = updateByTarget_.find(target);
    // An update entry alone decides; timers are consulted only when there is none, and then the
    // first live one answers.
    if (update != updateByTarget_.end()) return update->second->paused;
    auto timers = timersByTarget_.find(target);
    if (timers != timersByTarget_.end()) {
        for (Timer* timer : timers->second) {
            if (!timer->dead) return timer->paused;
        }
    }
    return false;
}

void Scheduler::performInNextFrame(std::function<void()> function) {
    if (function) nextFrame_.push_back(std::move(function));
}

size_t Scheduler::updateCount() const { return updateByTarget_.size(); }

size_t Scheduler::timerCount() const {
    size_t count = 0;
    for (const auto& timer : timers_) count += timer->dead ? 0 : 1;
    return count;
}

void Scheduler::removeDead() {
    // Destroying a callback may release the last reference of a node, whose destructor unschedules
    // again: collect first, destroy after the containers are consistent.
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    std::vector<std::unique_ptr<Timer>> deadTimers;
    if (hasDeadUpdates_ || !pendingUpdates_.empty()) {
        hasDeadUpdates_ = false;
        // Stable, so the survivors stay sorted for the binary search in insertUpdate.
        auto keep = std::stable_partition(updates_.begin(), updates_.end(), [](const auto& e) { return !e->dead; });
        std::move(keep, updates_.end(), std::back_inserter(deadUpdates));
        updates_.erase(keep, updates_.end());
        auto pending = std::move(pendingUpdates_);
        pendingUpdates_.clear();
        for (auto& entry : pending) {
            if (entry->dead) {
                deadUpdates.push_back(std::move(entry));
            } else {
                insertUpdate(std::move(entry));
            }
        }
    }
    if (hasDeadTimers_) {
        hasDeadTimers_ = false;
        auto keep = std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; });
        for (auto it = keep; it != timers_.end(); ++it) {
            auto byTarget = timersByTarget_.find((*it)->target);
            if (byTarget == timersByTarget_.end()) continue;
            auto& list = byTarget->second;
            // Matched by timer pointer, since a live timer of the same target may share the list.
            list.erase(std::remove(list.begin(), list.end(), it->get()), list.end());
            if (list.empty()) timersByTarget_.erase(byTarget);
        }
        std::move(keep, timers_.end(), std::back_inserter(deadTimers));
        timers_.erase(keep, timers_.end());
    }
    // deadUpdates and deadTimers are destroyed here, with the containers already consistent.
}

void Scheduler::onNodeCleanup(Node* node) { unscheduleAllForTarget(node); }
void Scheduler::onNodeDestroyed(Node* node) { unscheduleAllForTarget(node); }
void Scheduler::onNodePaused(Node* node) { setPaused(node, true); }
void Scheduler::onNodeResumed(Node* node) { setPaused(node, false); }

}  // namespace engine

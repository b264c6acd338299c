#pragma once
// Touch listeners.
//
// One by one: each touch is offered to onTouchBegan; returning true claims it, and then its
// moves, end or cancel reach this listener. A claiming listener that swallows keeps the touch
// from every listener after it. All at once: the touches that no one swallowed, per phase.

#include "engine/core/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne final : public EventListener {
public:
    static constexpr const char* kKey = "touch.one-by-one";

    static std::shared_ptr<EventListenerTouchOneByOne> create() {
        return std::shared_ptr<EventListenerTouchOneByOne>(new EventListenerTouchOneByOne());
    }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Read at every dispatch, so it may change while the listener is registered.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    bool hasCallbacks() const override { return static_cast<bool>(onTouchBegan); }

    // The ids of the touches this listener holds now.
    const std::vector<int>& getClaimedTouches() const { return claimed_; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne, kKey) {}
    bool claims(int id) const;
    void claim(int id);
    bool release(int id);

    bool swallow_ = false;
    std::vector<int> claimed_;
};

class EventListenerTouchAllAtOnce final : public EventListener {
public:
    static constexpr const char* kKey = "touch.all-at-once";
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    static std::shared_ptr<EventListenerTouchAllAtOnce> create() {
        return std::shared_ptr<EventListenerTouchAllAtOnce>(new EventListenerTouchAllAtOnce());
    }

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

    bool hasCallbacks() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }

private:
    EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce, kKey) {}
};

}  // namespace engine

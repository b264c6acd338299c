/*
 * Keeps one Touch per finger id in active_ from its down to its up or cancel. Each call changes
 * the touches of a batch of points and hands their raw pointers to the dispatcher through send.
 * The map owns the touches; ended and cancelled take ownership out of it first, so a listener that
 * calls back no longer finds those ids active. tap and drag play whole gestures through the same
 * calls.
 */
#include "engine/core/TouchTracker.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace engine {

TouchTracker::TouchTracker(EventDispatcher* dispatcher)
    : dispatcher_(dispatcher ? dispatcher : &EventDispatcher::getInstance()) {}

TouchTracker::~TouchTracker() = default;

void TouchTracker::send(TouchPhase phase, const std::vector<Touch*>& touches) {
    // A batch in which no touch changed, such as moves of unknown ids alone, dispatches no event.
    if (touches.empty()) return;
    EventTouch event(phase, touches);
    dispatcher_->dispatch(event);
}

void TouchTracker::began(const std::vector<Point>& points) {
    std::vector<int> stale;
    for (const Point& p : points) {
        if (active_.count(p.id)) stale.push_back(p.id);
    }
    // Runs before the new touches are made, since it removes the old ones from active_ and so
    // frees their ids. An id listed twice is found once and skipped the second time.
    cancelled(stale);
    std::vector<Touch*> touches;
    for (const Point& p : points) {
        auto& slot = active_[p.id];
        if (slot) continue;  // the same id twice in one call: the first wins
        slot = std::make_unique<Touch>(p.id, p.location);
        touches.push_back(slot.get());
    }
    send(TouchPhase::Began, touches);
}

void TouchTracker::moved(const std::vector<Point>& points) {
    std::vector<Touch*> touches;
    for (const Point& p : points) {
        auto it = active_.find(p.id);
        if (it == active_.end()) continue;
        it->second->moveTo(p.location);
        touches.push_back(it->second.get());
    }
    send(TouchPhase::Moved, touches);
}

void TouchTracker::ended(const std::vector<Point>& points) {
    // Keeps the removed touches alive until send has returned, because the event holds plain
    // pointers to them.
    std::vector<std::unique_ptr<Touch>> finished;
    std::vector<Touch*> touches;
    for (const Point& p : points) {
        auto it = active_.find(p.id);
        if (it == active_.end()) continue;
        // An up at the last known place, as in tap, skips moveTo, so the touch stays as its last
        // move left it.
        if (it->second->getLocation().x != p.location.x || it->second->getLocation().y != p.location.y) {
            it->second->moveTo(p.location);
        }
        touches.push_back(it->second.get());
        finished.push_back(std::move(it->second));
        active_.erase(it);
    }
    send(TouchPhase::Ended, touches);
}

void TouchTracker::cancelled(const std::vector<int>& ids) {
    std::vector<std::unique_ptr<Touch>> finished;
    std::vector<Touch*> touches;
    for (int id : ids) {
        auto it = active_.find(id);
        if (it == active_.end()) continue;
        touches.push_back(it->second.get());
        finished.push_back(std::move(it->second));
        active_.erase(it);
    }
    send(TouchPhase::Cancelled, touches);
}

void TouchTracker::cancelAll() {
    std::vector<int> ids;
    for (auto& [id, touch] : active_) ids.push_back(id);
    cancelled(ids);
}

void TouchTracker::tap(Vec2 location, int id) {
    began(id, location);
    ended(id, location);
}

void TouchTracker::drag(Vec2 from, Vec2 to, int steps, int id) {
    began(id, from);
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // From (0, 0) to (100, 0) in 4 steps, t is 0.25, 0.5, 0.75 and 1, so the moves go to x =
        // 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moved(id, Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    ended(id, to);
}

Vec2 TouchTracker::designPointFromWindow(float pixelX, float pixelY) {
    const Director* director = Director::getInstance();
    const Vec2& origin = director->getVisibleOrigin();
    // Pixels count down from the top and design units up from the bottom: with a height of 800 and
    // a scale of 2, pixelY 200 becomes 600, then 300 above the origin.
    const float flippedY = director->getWindowSize().height - pixelY;
    return Vec2(origin.x + pixelX / director->getScaleX(), origin.y + flippedY / director->getScaleY());
}

}  // namespace engine

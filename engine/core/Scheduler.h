#pragma once
// Per-frame updates and keyed timed callbacks, one instance per Director.
//
// Targets are identities (usually nodes). A target given with a keep-alive Ref is retained while
// its callback runs, so a callback may remove or release its own node safely. Callbacks may
// schedule and unschedule anything, themselves included; new entries start with the next frame.
//
// Unscheduled entries stop at once; their callbacks (and whatever those captured) are destroyed at
// the end of the next update, so that tearing down many nodes stays linear.
//
// The time scale multiplies every frame's time before any update, timer or action sees it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/NodeHooks.h"

namespace engine {

class Ref;

class Scheduler : public NodeObserver {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Negative or non-finite scales are taken as 0.
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    // One frame of real time dt (scaled here): the next-frame queue, then the updates by priority,
    // then the timers in the order they were scheduled.
    void update(float dt);

    // One update per target; scheduling it again changes only its priority.
    void scheduleUpdate(const void* target, Callback callback, int priority, bool paused, Ref* keepAlive = nullptr);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Fires after `delay` (when above 0, else after `interval`), then every `interval` (every frame
    // when 0), repeat + 1 times in all (kRepeatForever: no end). The callback gets the time since it
    // last fired. A key scheduled again for the same target replaces the old timer.
    void schedule(const void* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused, Ref* keepAlive = nullptr);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    // Updates and timers of the target.
    void unscheduleAllForTarget(const void* target);
    // Everything, the next-frame queue included.
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    // True when the target has entries and they are paused.
    bool isTargetPaused(const void* target) const;

    // Runs the function at the start of the next frame's update, in the order queued.
    void performInNextFrame(std::function<void()> function);

    size_t updateCount() const;
    size_t timerCount() const;

    // Nodes that are cleaned up or destroyed lose their entries; pause and resume follow the node.
    void onNodeCleanup(Node* node) override;
    void onNodeDestroyed(Node* node) override;
    void onNodePaused(Node* node) override;
    void onNodeResumed(Node* node) override;

private:
    struct UpdateEntry {
        const void* target = nullptr;
        Ref* keepAlive = nullptr;
        Callback callback;
        int priority = 0;
        uint64_t sequence = 0;
        bool paused = false;
        bool dead = false;
    };
    struct Timer {
        const void* target = nullptr;
        Ref* keepAlive = nullptr;
        std::string key;
        Callback callback;
        float interval = 0.0f;
        float delay = 0.0f;
        unsigned repeat = 0;
        unsigned fired = 0;
        float sinceFired = 0.0f;
        bool paused = false;
        bool dead = false;
    };

    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void runTimer(Timer& timer, float dt);
    void removeDead();
    Timer* findTimer(const void* target, const std::string& key) const;
    void setPaused(const void* target, bool paused);

    float timeScale_ = 1.0f;
    bool iterating_ = false;
    uint64_t nextSequence_ = 0;

    std::vector<std::unique_ptr<UpdateEntry>> updates_;         // sorted by (priority, sequence)
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;  // added while iterating
    std::unordered_map<const void*, UpdateEntry*> updateByTarget_;

    std::vector<std::unique_ptr<Timer>> timers_;  // in scheduling order
    size_t timersToRun_ = 0;                      // timers present when the pass began
    std::unordered_map<const void*, std::vector<Timer*>> timersByTarget_;
    bool hasDeadTimers_ = false;
    bool hasDeadUpdates_ = false;

    std::vector<std::function<void()>> nextFrame_;
};

}  // namespace engine

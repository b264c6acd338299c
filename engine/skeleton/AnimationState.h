#pragma once
// Animation tracks over one skeleton. Each track plays one entry at a time, with more entries
// queued behind it; tracks apply in ascending index, so a higher track overrides what a lower one
// keys. There is no blending: a new entry takes over at once.
//
// Timing:
// - setAnimation ends the track's current entry (end), drops its queued entries (they never
//   started, so they fire nothing) and starts the new one (start).
// - addAnimation queues an entry after the last one of the track. It starts once the entry before
//   it has played `delay` seconds of its own track time; a delay <= 0 counts from the end of one
//   pass of the previous animation (its duration plus the delay). On an empty track it starts
//   after `delay` seconds.
// - A looping entry completes at the end of every pass. A non-looping entry completes once when
//   it reaches its duration and then holds its last pose; with nothing queued behind it, it also
//   ends then and leaves the track (the skeleton keeps the pose).
// - An event fires in the update whose step reaches its key's time (a key at 0 fires on the
//   first update, and on every pass of a loop).
// - When one entry takes over from another on a track, what the old animation keyed goes back to
//   the setup pose before the new one applies. Clearing a track keeps the pose.
// - Time advances by dt x the state's time scale x the entry's time scale.
//
// Listeners: each entry has start, complete, end and event listeners; the state has global ones
// that run after the entry's own. They run inside update(): events of calls made between updates
// (setAnimation, clearTrack) wait for the next update, so that listeners set on a returned entry
// still hear its start. Listeners may set, add and clear animations; the events that causes run
// in order within the same update. An entry stays valid until the update after its end.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class TrackEntry;

// An animation's event as it fires: the event's data and this key's values.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& getName() const { return data->name; }
};

using TrackListener = std::function<void(TrackEntry*)>;
using TrackEventListener = std::function<void(TrackEntry*, const SkeletonEvent&)>;

class TrackEntry {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const SkeletonClip* getAnimation() const { return animation_; }
    const std::string& getAnimationName() const { return animation_->name; }
    int getTrackIndex() const { return track_; }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // For a queued entry: the previous entry's track time at which it starts.
    float getDelay() const { return delay_; }
    // Seconds played (scaled) since the entry started.
    float getTrackTime() const { return trackTime_; }
    // The time within the animation: wrapped for loops, held at the duration otherwise.
    float getAnimationTime() const;
    bool hasStarted() const { return started_; }
    bool hasEnded() const { return ended_; }
    // Passes completed so far.
    int getCompletions() const { return completions_; }

    void setStartListener(TrackListener listener) { onStart_ = std::move(listener); }
    void setCompleteListener(TrackListener listener) { onComplete_ = std::move(listener); }
    void setEndListener(TrackListener listener) { onEnd_ = std::move(listener); }
    void setEventListener(TrackEventListener listener) { onEvent_ = std::move(listener); }

private:
    friend class AnimationState;
    TrackEntry(const SkeletonClip* animation, int track, bool loop)
        : animation_(animation), track_(track), loop_(loop) {}

    const SkeletonClip* animation_;
    int track_;
    bool loop_;
    float timeScale_ = 1;
    float delay_ = 0;
    float trackTime_ = 0;
    float passedTime_ = -1;  // the track time played up to; below 0 before the first update
    bool started_ = false;
    bool ended_ = false;
    int completions_ = 0;
    TrackListener onStart_, onComplete_, onEnd_;
    TrackEventListener onEvent_;
};

class AnimationState {
public:
    // Tracks 0 .. kMaxTracks - 1.
    static constexpr int kMaxTracks = 16;

    // The skeleton must outlive the state.
    explicit AnimationState(Skeleton& skeleton);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Null, with nothing changed, when the skeleton has no animation of that name or the track is
    // out of range.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    // The playing entry of the track, or null.
    TrackEntry* getCurrent(int track) const;
    // Ends the playing entry (end) and drops the queued ones.
    void clearTrack(int track);
    void clearTracks();

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    void setStartListener(TrackListener listener) { onStart_ = std::move(listener); }
    void setCompleteListener(TrackListener listener) { onComplete_ = std::move(listener); }
    void setEndListener(TrackListener listener) { onEnd_ = std::move(listener); }
    void setEventListener(TrackEventListener listener) { onEvent_ = std::move(listener); }

    // Advances every track by dt seconds, poses the skeleton and runs the listeners. A call from
    // inside a listener does nothing.
    void update(float dt);

private:
    struct Track {
        TrackEntry* current = nullptr;
        std::deque<TrackEntry*> queue;
        float idle = 0;  // seconds waited on an empty track for the first queued entry
    };
    enum class Happening { Start, Complete, End, Event };
    struct Pending {
        Happening what;
        TrackEntry* entry;
        SkeletonEvent event;
    };

    Track* trackFor(int index);
    TrackEntry* newEntry(const SkeletonClip* animation, int track, bool loop);
    void begin(Track& track, TrackEntry* entry);
    void end(TrackEntry* entry);
    void discard(TrackEntry* entry);
    void advance(Track& track, float dt);
    // Plays the entry up to the track time: queues the events and completions on the way.
    void pass(TrackEntry* entry, float to);
    void queueEvents(TrackEntry* entry, float passStart, float last, float to);
    void apply(const SkeletonClip& animation, float time);
    void resetKeyed(const SkeletonClip& animation);
    void drain();

    Skeleton& skeleton_;
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> live_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    float timeScale_ = 1;
    TrackListener onStart_, onComplete_, onEnd_;
    TrackEventListener onEvent_;
};

}  // namespace engine

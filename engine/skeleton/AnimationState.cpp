/*
 * Plays animations on numbered tracks and writes their values onto one skeleton. live_ owns the
 * playing and queued entries and the tracks point at them; an ended or dropped entry moves to
 * retired_, so that pointers in pending_ stay good until the listeners have run. update() runs the
 * waiting listeners, frees old entries, advances and applies track by track, then runs listeners
 * again. Since listeners run only from drain(), they cannot change the tracks while these are
 * being advanced. updateWorldTransform() is not called here.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// More passes than this in one update are skipped (a huge step over a very short loop).
constexpr int kMaxPassesPerUpdate = 1000;

// Keys must be in ascending time. For keys at 0, 0.5 and 1, time 0.5 gives index 1: upper_bound
// stops at the key at 1 and the step back lands on the one before. Of several keys at the same
// time, the last is found.
template <class Key>
size_t keyAtOrBefore(const std::vector<Key>& keys, float time) {
    // The index of the last key with key.time <= time; keys.size() when time is before the first.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return after == keys.begin() ? keys.size() : static_cast<size_t>(after - keys.begin()) - 1;
}

// The fraction of the way from key i to key i + 1, or -1 when the value is key i's own.
template <class Key>
float fraction(const std::vector<Key>& keys, size_t i, float time) {
    if (i + 1 >= keys.size() || keys[i].curve == CurveType::Stepped) return -1;
    float span = keys[i + 1].time - keys[i].time;
    if (span <= 0) return 1;
    return (time - keys[i].time) / span;
}

float lerp(float a, float b, float f) { return a + (b - a) * f; }

// The list must not be empty, since a time before the first key takes the first key's angle.
// Angles are blended as stored, so halfway from 350 to 10 is 180.
float rotateValue(const std::vector<RotateKey>& keys, float time) {
    size_t i = keyAtOrBefore(keys, time);
    if (i == keys.size()) return keys.front().angle;
    float f = fraction(keys, i, time);
    return f < 0 ? keys[i].angle : lerp(keys[i].angle, keys[i + 1].angle, f);
}

void pairValue(const std::vector<PairKey>& keys, float time, float& x, float& y) {
    size_t i = keyAtOrBefore(keys, time);
    if (i == keys.size()) {
        x = keys.front().x, y = keys.front().y;
        return;
    }
    float f = fraction(keys, i, time);
    if (f < 0) {
        x = keys[i].x, y = keys[i].y;
    } else {
        x = lerp(keys[i].x, keys[i + 1].x, f);
        y = lerp(keys[i].y, keys[i + 1].y, f);
    }
}

Color4F colorValue(const std::vector<ColorKey>& keys, float time) {
    size_t i = keyAtOrBefore(keys, time);
    if (i == keys.size()) return keys.front().color;
    float f = fraction(keys, i, time);
    if (f < 0) return keys[i].color;
    const Color4F& a = keys[i].color;
    const Color4F& b = keys[i + 1].color;
    return Color4F(lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f));
}

}  // namespace

// With a duration of 2, a track time of 5 gives 1 in a loop and 2 otherwise; a loop at exactly 4
// is back at 0. A duration of 0 is answered first, as fmod would give NaN for it.
float TrackEntry::getAnimationTime() const {
    float duration = animation_->duration;
    if (duration <= 0) return 0;
    if (loop_) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

AnimationState::AnimationState(Skeleton& skeleton) : skeleton_(skeleton) {}

// Entries are freed with the state; no listener runs.
AnimationState::~AnimationState() = default;

// Growing the list can move its storage, so a pointer or reference to a track must not be kept
// across a call.
AnimationState::Track* AnimationState::trackFor(int index) {
    if (index < 0 || index >= kMaxTracks) {
        QV_LOGW("AnimationState: track %d is out of range", index);
        return nullptr;
    }
    if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
    return &tracks_[index];
}

TrackEntry* AnimationState::newEntry(const SkeletonClip* animation, int track, bool loop) {
    live_.push_back(std::unique_ptr<TrackEntry>(new TrackEntry(animation, track, loop)));
    return live_.back().get();
}

void AnimationState::begin(Track& track, TrackEntry* entry) {
    track.current = entry;
    track.idle = 0;
    entry->started_ = true;
    pending_.push_back({Happening::Start, entry, {}});
}

void AnimationState::end(TrackEntry* entry) {
    entry->ended_ = true;
    pending_.push_back({Happening::End, entry, {}});
    discard(entry);
}

// Moves the entry out of the live list; it is freed at the start of a later update.
void AnimationState::discard(TrackEntry* entry) {
    for (size_t i = 0; i < live_.size(); ++i) {
        if (live_[i].get() == entry) {
            retired_.push_back(std::move(live_[i]));
            live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

TrackEntry* AnimationState::setAnimation(int index, const std::string& name, bool loop) {
    const SkeletonClip* animation = skeleton_.getData() ? skeleton_.getData()->findAnimation(name) : nullptr;
    if (!animation) return nullptr;
    Track* track = trackFor(index);
    if (!track) return nullptr;
    // Both lookups have succeeded, so the track may change from here on. Queued entries go through
    // discard() and not end(), which would queue an End for them.
    for (TrackEntry* queued : track->queue) discard(queued);
    track->queue.clear();
    if (TrackEntry* old = track->current) {
        track->current = nullptr;
        // The old keys are reset before the new entry begins, and end() comes before begin() so
        // that listeners hear End before Start.
        resetKeyed(*old->animation_);
        end(old);
    }
    TrackEntry* entry = newEntry(animation, index, loop);
    begin(*track, entry);
    return entry;
}

TrackEntry* AnimationState::addAnimation(int index, const std::string& name, bool loop, float delay) {
    const SkeletonClip* animation = skeleton_.getData() ? skeleton_.getData()->findAnimation(name) : nullptr;
    if (!animation) return nullptr;
    Track* track = trackFor(index);
    if (!track) return nullptr;
    TrackEntry* previous = !track->queue.empty() ? track->queue.back() : track->current;
    if (!previous && delay <= 0) return setAnimation(index, name, loop);
    TrackEntry* entry = newEntry(animation, index, loop);
    // With a previous duration of 1, a delay of -0.2 becomes 0.8, a start 0.2 seconds before the
    // pass ends. A sum still below 0 is raised to 0.
    if (previous && delay <= 0) delay += previous->animation_->duration;
    entry->delay_ = std::max(delay, 0.0f);
    // Nothing plays or waits on the track, so the wait is counted from now.
    if (!previous) track->idle = 0;
    track->queue.push_back(entry);
    return entry;
}

TrackEntry* AnimationState::getCurrent(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return nullptr;
    return tracks_[index].current;
}

void AnimationState::clearTrack(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return;
    Track& track = tracks_[index];
    for (TrackEntry* queued : track.queue) discard(queued);
    track.queue.clear();
    track.idle = 0;
    if (TrackEntry* old = track.current) {
        track.current = nullptr;
        end(old);
    }
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

void AnimationState::update(float dt) {
    // A nested call would free entries and move tracks while drain() is still going through
    // pending_.
    if (draining_) return;
    // What happened since the last update (set, add, clear) is told first; entries that ended
    // before this update are freed after that.
    std::vector<std::unique_ptr<TrackEntry>> freed = std::move(retired_);
    retired_.clear();
    drain();
    freed.clear();
    float step = dt * timeScale_;
    // The negated test also catches NaN. A step of 0 still applies the pose and lets a new entry
    // fire its keys at 0.
    if (!(step >= 0) || !std::isfinite(step)) step = 0;
    for (Track& track : tracks_) {
        advance(track, step);
        if (TrackEntry* e = track.current) apply(*e->animation_, e->getAnimationTime());
    }
    drain();
}

void AnimationState::advance(Track& track, float dt) {
    float remaining = dt;  // real seconds still to play on this track
    if (!track.current) {
        if (track.queue.empty()) return;
        TrackEntry* first = track.queue.front();
        track.idle += remaining;
        if (track.idle < first->delay_) return;
        // Time beyond the delay goes to the entry: an idle time of 0.55 against a delay of 0.5
        // leaves 0.05 to play.
        remaining = track.idle - first->delay_;
        track.queue.pop_front();
        begin(track, first);
    }
    // Each turn either hands the time left to the next entry or returns, so one large step can run
    // through several short entries.
    for (int guard = 0; guard < kMaxPassesPerUpdate && track.current; ++guard) {
        TrackEntry* e = track.current;
        const float scale = std::isfinite(e->timeScale_) ? std::max(e->timeScale_, 0.0f) : 0.0f;  // never backwards
        float from = e->trackTime_;
        float to = from + remaining * scale;
        TrackEntry* next = track.queue.empty() ? nullptr : track.queue.front();
        if (next && to >= next->delay_) {
            // An entry queued after its delay had already passed takes over at the current track
            // time.
            float at = std::max(from, next->delay_);
            pass(e, at);
            // Leftover track time turns back into real seconds, as the next entry has its own
            // scale. From 0.9, a step of 0.1 at scale 2 reaches 1.1; a handover at 1.0 leaves 0.05
            // seconds.
            remaining = scale > 0 ? (to - at) / scale : 0;
            track.queue.pop_front();
            track.current = nullptr;
            resetKeyed(*e->animation_);
            end(e);
            begin(track, next);
            continue;
        }
        pass(e, to);
        if (!e->loop_ && e->completions_ > 0 && track.queue.empty()) {
            // Played through with nothing behind it: leave the last pose and the track.
            apply(*e->animation_, e->animation_->duration);
            // update() applies only a track's current entry, which is why the last pose was
            // written before this.
            track.current = nullptr;
            end(e);
        }
        return;
    }
}

void AnimationState::pass(TrackEntry* e, float to) {
    // passedTime_ starts at -1 so that keys at 0 lie inside the first range (last, to]. It never
    // moves back, which keeps a key from being queued twice.
    const float last = e->passedTime_;
    e->passedTime_ = std::max(to, last);
    e->trackTime_ = std::max(to, e->trackTime_);
    if (!(to > last)) return;
    const float duration = e->animation_->duration;
    if (!e->loop_) {
        if (e->completions_ > 0) return;
        queueEvents(e, 0, last, to);
        if (to >= duration) {
            ++e->completions_;
            pending_.push_back({Happening::Complete, e, {}});
        }
        return;
    }
    if (duration <= 0) {
        // A loop without length makes one pass for each call that moves time on: its keys at 0
        // fire and it completes once.
        queueEvents(e, 0, -1, 0);
        ++e->completions_;
        pending_.push_back({Happening::Complete, e, {}});
        return;
    }
    // Pass k plays the animation from k x duration; a key at time t happens at k x duration + t.
    double first = last < 0 ? 0.0 : std::floor(static_cast<double>(last) / duration);
    double final = std::floor(static_cast<double>(to) / duration);
    // After a huge step only the latest passes are kept; those left out give neither events nor
    // completions.
    first = std::max(first, final - kMaxPassesPerUpdate);
    // With a duration of 2, last 1.5 and to 4.5, passes 0, 1 and 2 are visited. Pass 0 gives its
    // keys after 1.5, completions fall at 2 and 4, and pass 2 gives keys up to 0.5 without
    // completing.
    for (double k = first; k <= final; k += 1) {
        float passStart = static_cast<float>(k * duration);
        queueEvents(e, passStart, last, to);
        float passEnd = static_cast<float>((k + 1) * duration);
        if (last < passEnd && passEnd <= to) {
            ++e->completions_;
            pending_.push_back({Happening::Complete, e, {}});
        }
    }
}

// Keys happening at passStart + key time within (last, to].
void AnimationState::queueEvents(TrackEntry* e, float passStart, float last, float to) {
    const std::vector<EventData>& events = skeleton_.getData()->getEvents();
    for (const EventKey& key : e->animation_->events) {
        float at = passStart + key.time;
        if (at <= last) continue;
        // Stopping here relies on the event keys being sorted by time.
        if (at > to) break;
        SkeletonEvent event;
        event.data = &events[key.event];
        event.time = key.time;
        event.intValue = key.intValue;
        event.floatValue = key.floatValue;
        event.stringValue = key.stringValue;
        pending_.push_back({Happening::Event, e, std::move(event)});
    }
}

// Values are relative to the setup pose: angles and positions are added and scales multiplied, so
// a scale key of 1 leaves the setup scale. A property without keys is not touched, which lets
// tracks that key different things share the skeleton.
void AnimationState::apply(const SkeletonClip& animation, float time) {
    std::vector<Bone>& bones = skeleton_.getBones();
    for (const BoneTimelines& t : animation.bones) {
        Bone& bone = bones[t.bone];
        const BoneData& setup = bone.getData();
        if (!t.rotate.empty()) bone.setRotation(setup.rotation + rotateValue(t.rotate, time));
        if (!t.translate.empty()) {
            float x, y;
            pairValue(t.translate, time, x, y);
            bone.setPosition(setup.x + x, setup.y + y);
        }
        if (!t.scale.empty()) {
            float x, y;
            pairValue(t.scale, time, x, y);
            bone.setScale(setup.scaleX * x, setup.scaleY * y);
        }
    }
    std::vector<Slot>& slots = skeleton_.getSlots();
    for (const SlotTimelines& t : animation.slots) {
        Slot& slot = slots[t.slot];
        if (!t.color.empty()) slot.setColor(colorValue(t.color, time));
        if (!t.attachment.empty()) {
            size_t i = keyAtOrBefore(t.attachment, time);
            // Before its first key this timeline shows the setup attachment, while the others hold
            // their first key's value.
            skeleton_.showAttachment(slot, i == t.attachment.size() ? slot.getData().attachment : t.attachment[i].name);
        }
    }
}

// Tests the same timelines as apply(), so that whatever that writes is put back here; a new kind
// of timeline needs a line in both.
void AnimationState::resetKeyed(const SkeletonClip& animation) {
    std::vector<Bone>& bones = skeleton_.getBones();
    for (const BoneTimelines& t : animation.bones) {
        Bone& bone = bones[t.bone];
        const BoneData& setup = bone.getData();
        if (!t.rotate.empty()) bone.setRotation(setup.rotation);
        if (!t.translate.empty()) bone.setPosition(setup.x, setup.y);
        if (!t.scale.empty()) bone.setScale(setup.scaleX, setup.scaleY);
    }
    std::vector<Slot>& slots = skeleton_.getSlots();
    for (const SlotTimelines& t : animation.slots) {
        Slot& slot = slots[t.slot];
        if (!t.color.empty()) slot.setColor(slot.getData().color);
        if (!t.attachment.empty()) skeleton_.showAttachment(slot, slot.getData().attachment);
    }
}

void AnimationState::drain() {
    if (draining_) return;
    draining_ = true;
    // Listeners may queue more; they run in the same loop, in order.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Copied, because a listener may add to pending_ and so move its storage.
        Pending p = pending_[i];
        TrackEntry* e = p.entry;
        switch (p.what) {
            case Happening::Start: {
                // Both listeners are copied before either runs, as one may replace itself or the
                // other during the call.
                TrackListener own = e->onStart_, all = onStart_;
                if (own) own(e);
                if (all) all(e);
                break;
            }
            case Happening::Complete: {
                TrackListener own = e->onComplete_, all = onComplete_;
                if (own) own(e);
                if (all) all(e);
                break;
            }
            case Happening::End: {
                TrackListener own = e->onEnd_, all = onEnd_;
                if (own) own(e);
                if (all) all(e);
                break;
            }
            case Happening::Event: {
                TrackEventListener own = e->onEvent_, all = onEvent_;
                if (own) own(e, p.event);
                if (all) all(e, p.event);
                break;
            }
        }
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace engine

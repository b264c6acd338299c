/*
 * Drives one AnimationState over the fixture skeleton with chosen time steps and checks two
 * results: the pose left on bones and slots, and the order of the listener calls. The constructor
 * sends the global start, complete, end and event calls into one log, so a test can compare a
 * whole sequence at once, often after clearing what came earlier. Listener calls caused by setting
 * or clearing a track arrive during a later update, so the tests step the state before they read
 * the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace test_support {
namespace {

// A skeleton and its tracks, with every global listener writing to one log.
class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() : data(loadData()), skeleton(data.get()), state(skeleton) {
        state.setStartListener([this](TrackEntry* e) { log.push_back("start " + e->getAnimationName()); });
        state.setCompleteListener([this](TrackEntry* e) { log.push_back("complete " + e->getAnimationName()); });
        state.setEndListener([this](TrackEntry* e) { log.push_back("end " + e->getAnimationName()); });
        state.setEventListener([this](TrackEntry* e, const SkeletonEvent& ev) {
            log.push_back("event " + ev.getName() + " in " + e->getAnimationName());
        });
    }
    void step(int count, float dt) {
        for (int i = 0; i < count; ++i) state.update(dt);
    }
    // These lookups are dereferenced unchecked, so the names must match the bones and slots built
    // in makeData().
    Bone& gun() { return *skeleton.findBone("paoshen"); }
    Bone& body() { return *skeleton.findBone("body"); }
    Slot& bodySlot() { return *skeleton.findSlot("body"); }
    Slot& gunSlot() { return *skeleton.findSlot("gun"); }

    // The order of these members matters: they are initialised from top to bottom, and skeleton
    // needs the loaded data while state needs the finished skeleton.
    RefPtr<SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(AnimationStateTest, KeysInterpolateLinearlyOrStep) {
    struct Case {
        float time;
        float gunRotation;  // linear 0 -> 90 over 1 s
        float bodyX;        // setup 10, stepped key 0 until 0.5, then 10
        float bodyAlpha;    // linear 1 -> 0
        bool gunShown;      // hidden from 0.5
    };
    // Translate keys add to the setup pose, so body's x is 10 + 0 before the stepped key at 0.5
    // and 10 + 10 from it on. At 0.49 the linear keys give 90 x 0.49 = 44.1 degrees and alpha 1 -
    // 0.49 = 0.51, while the stepped ones have not moved yet.
    const Case cases[] = {
        {0.0f, 0.0f, 10.0f, 1.0f, true},   {0.25f, 22.5f, 10.0f, 0.75f, true},  {0.49f, 44.1f, 10.0f, 0.51f, true},
        {0.5f, 45.0f, 20.0f, 0.5f, false}, {0.75f, 67.5f, 20.0f, 0.25f, false}, {1.0f, 90.0f, 20.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(state.setAnimation(0, "walk", false));
        // A zero step poses the entry without moving its time, so the next update lands exactly on
        // c.time.
        state.update(0);
        state.update(c.time);
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(gun().getRotation(), c.gunRotation, 1e-4);
        EXPECT_NEAR(body().getX(), c.bodyX, 1e-5);
        EXPECT_NEAR(bodySlot().getColor().a, c.bodyAlpha, 1e-5);
        EXPECT_EQ(gunSlot().getAttachment() != nullptr, c.gunShown);
    }
    // Scale keys multiply the setup scale.
    state.setAnimation(0, "idle", true);
    // Halfway through the 2 s of idle the keys 1 -> 3 give 2, and the setup scale is 1.
    state.update(1.0f);
    EXPECT_FLOAT_EQ(body().getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(body().getScaleY(), 2.0f);
}

TEST_F(AnimationStateTest, LoopCompletesEveryPassAndEventsFireEachPass) {
    std::vector<SkeletonEvent> events;
    TrackEntry* entry = state.setAnimation(0, "walk", true);
    ASSERT_NE(entry, nullptr);
    // The entry's own listener runs as well as the global one, so each hit shows up both in events
    // and in log.
    entry->setEventListener([&](TrackEntry*, const SkeletonEvent& e) { events.push_back(e); });
    // The hits fall at 0.25, 1.25 and 2.25 s and the passes end at 1 and 2 s. A key lying exactly
    // on the end of a step fires in that step.
    step(9, 0.25f);  // 2.25 s
    EXPECT_EQ(log, (Log{"start walk", "event hit in walk", "complete walk", "event hit in walk", "complete walk",
                        "event hit in walk"}));
    ASSERT_EQ(events.size(), 3u);
    // The key in walk carries its own 7, which replaces the 1 in the event's definition.
    EXPECT_EQ(events[0].intValue, 7);
    EXPECT_FLOAT_EQ(events[0].floatValue, 0.5f);
    EXPECT_EQ(events[0].stringValue, "pow");
    EXPECT_FLOAT_EQ(events[0].time, 0.25f);
    EXPECT_EQ(entry->getCompletions(), 2);
    EXPECT_NEAR(entry->getAnimationTime(), 0.25f, 1e-6);
    EXPECT_EQ(state.getCurrent(0), entry);

    // One long step crosses several passes: each completes, each event fires.
    log.clear();
    // This goes from 2.25 to 4.25 s: passes end at 3 and 4, hits fall at 3.25 and 4.25. The hit at
    // 2.25 already fired and must not come again, so a step excludes its start and includes its
    // end.
    state.update(2.0f);
    EXPECT_EQ(log, (Log{"complete walk", "event hit in walk", "complete walk", "event hit in walk"}));
}

TEST_F(AnimationStateTest, OnceCompletesEndsAndHoldsTheLastPose) {
    state.setAnimation(0, "walk", false);
    step(3, 0.25f);
    state.update(0.5f);  // reaches 1.25 s: past the end
    EXPECT_EQ(log, (Log{"start walk", "event hit in walk", "complete walk", "end walk"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(gun().getRotation(), 90.0f);  // the final pose, not the pose at 1.25 wrapped
    log.clear();
    // The finished entry has left the track, so more time brings neither events nor a change of
    // pose.
    step(4, 0.25f);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(gun().getRotation(), 90.0f);
}

TEST_F(AnimationStateTest, ReplacingEndsTheOldEntryAndResetsWhatItKeyed) {
    state.setAnimation(0, "walk", true);
    step(3, 0.25f);
    EXPECT_FLOAT_EQ(gun().getRotation(), 67.5f);
    TrackEntry* attack = state.setAnimation(0, "attack", false);
    ASSERT_NE(attack, nullptr);
    // What walk keyed is back in the setup pose at once; the events wait for the next update.
    EXPECT_FLOAT_EQ(gun().getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(body().getX(), 10.0f);
    EXPECT_TRUE(gunSlot().getAttachment());
    int attackStarts = 0;
    // Setting this listener after setAnimation is early enough, because the start is only reported
    // by the update below.
    attack->setStartListener([&](TrackEntry*) { ++attackStarts; });
    log.clear();
    state.update(0.1f);
    EXPECT_EQ(log, (Log{"end walk", "start attack"}));
    EXPECT_EQ(attackStarts, 1);
}

TEST_F(AnimationStateTest, UnknownNamesAndBadTracksChangeNothing) {
    TrackEntry* walk = state.setAnimation(0, "walk", true);
    EXPECT_EQ(state.setAnimation(0, "no_such_animation", true), nullptr);
    EXPECT_EQ(state.addAnimation(0, "no_such_animation", true, 0), nullptr);
    EXPECT_EQ(state.setAnimation(-1, "walk", true), nullptr);
    // Track numbers run from 0 to kMaxTracks - 1, so kMaxTracks is the first one too high.
    EXPECT_EQ(state.setAnimation(AnimationState::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(state.getCurrent(0), walk);
    EXPECT_EQ(state.getCurrent(5), nullptr);
    // The step stays short of the hit at 0.25 s, which leaves the start as the only call.
    state.update(0.2f);
    EXPECT_EQ(log, (Log{"start walk"}));
}

TEST_F(AnimationStateTest, QueuedEntriesStartAfterTheirDelay) {
    struct Case {
        const char* first;
        bool firstLoops;
        float delay;
        float startsAt;  // seconds after the first entry started
    };
    // A positive delay counts from the start of the first entry. Zero or less counts from the end
    // of its first pass: attack lasts 0.5 s, so -0.25 starts the next entry at 0.25.
    const Case cases[] = {
        {"attack", false, 0.0f, 0.5f},                                    // after one pass of a 0.5 s animation
        {"attack", false, -0.25f, 0.25f}, {"walk", true, 0.0f, 1.0f},     // a loop hands over after one pass too
        {"walk", true, 1.5f, 1.5f},       {"attack", false, 1.0f, 1.0f},  // held in its last pose until then
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " delay " + std::to_string(c.delay));
        state.clearTracks();
        // Delivers the ends of the entries just cleared, so that they do not land in this case's
        // log.
        state.update(0);
        log.clear();
        state.setAnimation(0, c.first, c.firstLoops);
        TrackEntry* next = state.addAnimation(0, "idle", true, c.delay);
        ASSERT_NE(next, nullptr);
        float elapsed = 0;
        // Every expected start is a multiple of 0.125 s, so elapsed meets it exactly. The limit of
        // 5 s keeps an entry that never starts from hanging the test.
        while (!next->hasStarted() && elapsed < 5) {
            state.update(0.125f);
            elapsed += 0.125f;
        }
        EXPECT_FLOAT_EQ(elapsed, c.startsAt);
        EXPECT_FLOAT_EQ(next->getTrackTime(), 0.0f);
        EXPECT_EQ(log.back(), "start idle");
        // The old entry's end comes directly before the new start; earlier calls, such as
        // completes, are not looked at here.
        EXPECT_EQ(log[log.size() - 2], "end " + std::string(c.first));
        EXPECT_EQ(state.getCurrent(0), next);
    }
}

TEST_F(AnimationStateTest, AnEmptyTrackWaitsForTheDelayAndTheStepOverflows) {
    TrackEntry* entry = state.addAnimation(1, "walk", false, 0.5f);
    state.update(0.25f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.getCurrent(1), nullptr);
    state.update(0.5f);  // starts at 0.5 and plays the remaining 0.25 s, up to the event
    EXPECT_EQ(log, (Log{"start walk", "event hit in walk"}));
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.25f);
    EXPECT_FLOAT_EQ(gun().getRotation(), 22.5f);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
    TrackEntry* entry = state.setAnimation(0, "walk", true);
    state.setTimeScale(2.0f);
    state.update(0.125f);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.25f);
    entry->setTimeScale(0.5f);
    // Both scales apply: 0.25 x 2 x 0.5 adds 0.25 s to the 0.25 already played.
    state.update(0.25f);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.5f);
    state.setTimeScale(0.0f);
    state.update(10.0f);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.5f);
    state.setTimeScale(1.0f);
    state.update(-1.0f);  // time never runs back
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.5f);
    // A negative scale on the entry does not play it backwards either; its time stands still.
    entry->setTimeScale(-2.0f);
    state.update(1.0f);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.5f);
}

TEST_F(AnimationStateTest, ClearingEndsEntriesAndKeepsThePose) {
    state.setAnimation(0, "walk", true);
    TrackEntry* queued = state.addAnimation(0, "idle", true, 0);
    state.setAnimation(1, "attack", true);
    state.update(0.5f);
    EXPECT_FLOAT_EQ(gun().getRotation(), 45.0f);
    state.clearTrack(0);
    EXPECT_FALSE(queued->hasStarted());  // dropped; valid until the next update
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_NE(state.getCurrent(1), nullptr);
    log.clear();
    state.update(1.0f);
    // The attack entry goes from 0.5 to 1.5 s and completes at 1.0 and 1.5. The queued idle never
    // started, so it gets no end.
    EXPECT_EQ(log, (Log{"end walk", "complete attack", "complete attack"}));
    // Clearing leaves the bone where it was, unlike setAnimation, which puts keyed values back to
    // the setup pose.
    EXPECT_FLOAT_EQ(gun().getRotation(), 45.0f);
    state.clearTracks();
    log.clear();
    state.update(1.0f);
    EXPECT_EQ(log, (Log{"end attack"}));
}

TEST_F(AnimationStateTest, ListenersMaySetAnimationsWhileEventsRun) {
    // A complete listener starts the next animation on the same track: the events stay in order.
    state.setAnimation(0, "attack", false)->setCompleteListener([this](TrackEntry*) {
        // At this point attack has not reported its end yet; the log below still expects that end
        // before walk's start.
        TrackEntry* walk = state.setAnimation(0, "walk", true);
        walk->setEndListener([this](TrackEntry*) { log.push_back("walk's own end"); });
    });
    state.update(0.75f);
    EXPECT_EQ(log, (Log{"start attack", "complete attack", "end attack", "start walk"}));
    state.update(0.25f);
    log.clear();
    // An end listener that clears every track while ending.
    state.setEndListener([this](TrackEntry* e) {
        log.push_back("end " + e->getAnimationName());
        // This runs while walk ends, when idle is already set on the track. Idle is cleared too,
        // yet it still reports its start before its end.
        state.clearTracks();
        state.update(1.0f);  // ignored inside a listener
    });
    state.setAnimation(0, "idle", false);
    state.update(0.25f);
    // The entry's own listener is called before the global one.
    EXPECT_EQ(log, (Log{"walk's own end", "end walk", "start idle", "end idle"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
}

}  // namespace
}  // namespace test_support

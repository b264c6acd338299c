/*
 * Drives the scheduler by hand and checks what runs in which frame: per-frame updates, timers, the
 * next-frame queue, pausing and time scale. Some tests call scheduler()->update directly for exact
 * time steps; others use frames(), which also empties the autorelease pool, so a node without
 * another owner is freed at the end of the frame. Callbacks record into local variables or into
 * the fixture's order vector. The last tests destroy nodes during and between frames and check
 * that their callbacks go with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransformActions.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Scheduler;
using test_support::EngineTest;

class UpdateRecorder : public Node {
public:
    UpdateRecorder(int id, std::vector<int>* order) : id_(id), order_(order) {}
    void update(float dt) override {
        order_->push_back(id_);
        lastDt = dt;
    }
    // Starts below zero, a value no update delivers here, so it tells a node that was never
    // updated from one given a step of 0.
    float lastDt = -1.0f;

private:
    int id_;
    std::vector<int>* order_;
};

class SchedulerTest : public EngineTest {
protected:
    Scheduler* scheduler() { return director()->getScheduler(); }
    // Shared by the recorders of a test; each appends its id, so the vector shows order and count
    // together.
    std::vector<int> order;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInScheduleOrder) {
    engine::Scene* scene = runScene();
    struct Entry {
        int id;
        int priority;
    };
    // Lower priorities run first and equal ones keep the schedule order: 2 and 5 at -5, then 1, 3
    // and 6 at 0, then 4 at 10.
    const Entry entries[] = {{1, 0}, {2, -5}, {3, 0}, {4, 10}, {5, -5}, {6, 0}};
    for (const Entry& e : entries) {
        auto* node = engine::createAutoreleased<UpdateRecorder>(e.id, &order);
        scene->addChild(node);
        node->scheduleUpdate(e.priority);
    }
    frames(1, 0.016f);
    EXPECT_EQ(order, (std::vector<int>{2, 5, 1, 3, 6, 4}));

    // Scheduling again with the same priority changes nothing; a new priority moves it.
    order.clear();
    // The children share one z, so index 0 is id 1 and index 1 is id 2; the scene holds only
    // recorders, which makes the casts valid.
    static_cast<UpdateRecorder*>(scene->getChildren()[0])->scheduleUpdate(0);
    static_cast<UpdateRecorder*>(scene->getChildren()[1])->scheduleUpdate(20);
    frames(1, 0.016f);
    // Id 2 went from -5 to 20 and now runs after id 4, while id 1 kept its place ahead of 3 and 6.
    EXPECT_EQ(order, (std::vector<int>{5, 1, 3, 6, 4, 2}));
}

struct TimerCase {
    const char* what;
    float interval;
    // Counts the runs after the first one: 1 means twice in all and 0 means once.
    unsigned repeat;
    // Replaces the wait before the first run and is not added to the interval: delay 0.75 and
    // interval 1 fire at 0.75 s and 1.75 s, which are frames 3 and 7.
    float delay;
    std::vector<int> firingFrames;  // frames of 0.25 s, counted from 1
};

TEST_F(SchedulerTest, TimersFireByIntervalRepeatAndDelay) {
    // The last row needs several runs per frame: by 0.25 s the 0.1 s timer is due twice, and by
    // 0.5 s three more times, which uses up its five runs.
    const TimerCase cases[] = {
        {"every frame", 0.0f, engine::kRepeatForever, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"every half second", 0.5f, engine::kRepeatForever, 0.0f, {2, 4, 6, 8}},
        {"twice in all", 0.5f, 1, 0.0f, {2, 4}},
        {"after a delay, then every second", 1.0f, engine::kRepeatForever, 0.75f, {3, 7}},
        {"once after a second", 0.0f, 0, 1.0f, {4}},
        {"once on the next frame", 0.0f, 0, 0.0f, {1}},
        {"catching up in one long frame", 0.1f, 4, 0.0f, {1, 1, 2, 2, 2}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->resume();  // outside any scene: resumed explicitly
        std::vector<int> fired;
        int frame = 0;
        // frame is captured by reference, so each firing records the frame the loop has reached.
        node->schedule([&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay, "timer");
        for (frame = 1; frame <= 8; ++frame) scheduler()->update(0.25f);
        EXPECT_EQ(fired, c.firingFrames);
        // A timer with a limited count removes itself after its last run; the endless ones are
        // still registered.
        EXPECT_EQ(node->isScheduled("timer"), c.repeat == engine::kRepeatForever);
        // The callback refers to variables of this loop pass, and the scheduler lives on into the
        // next one, so an endless timer left here would write to a dead vector.
        node->unscheduleAllCallbacks();
    }
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringTheFrame) {
    Node* node = Node::create();
    node->resume();
    std::vector<std::string> log;
    node->schedule(
        [&](float) {
            log.push_back("a");
            // The callback goes on using its captures after this call, so the scheduler must keep
            // the running callable alive until it returns.
            node->unschedule("a");                                                    // itself
            node->unschedule("b");                                                    // a later one in the same pass
            node->schedule([&](float) { log.push_back("c"); }, "c");                  // starts next frame
            node->schedule([&](float) { log.push_back("a2"); }, 0.0f, 0, 0.0f, "a");  // the key again
        },
        "a");
    node->schedule([&](float) { log.push_back("b"); }, "b");
    scheduler()->update(0.1f);
    // b was due in this pass but was cancelled before its turn, and the two new timers had to
    // wait.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    scheduler()->update(0.1f);
    // a2 took over the freed key and was scheduled to run once, so the key is free again
    // afterwards; c repeats.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "a2"}));
    EXPECT_FALSE(node->isScheduled("a"));
    EXPECT_TRUE(node->isScheduled("c"));
    // c still refers to the local log and must not outlive it.
    node->unscheduleAllCallbacks();
}

TEST_F(SchedulerTest, NodesOutsideTheRunningSceneArePausedUntilResumed) {
    auto* loose = engine::createAutoreleased<UpdateRecorder>(1, &order);
    loose->retain();  // kept outside the tree, like a polling helper
    loose->scheduleUpdate();
    EXPECT_TRUE(loose->isPaused());
    frames(2, 0.016f);
    EXPECT_TRUE(order.empty());
    loose->resume();
    frames(1, 0.016f);
    EXPECT_EQ(order, (std::vector<int>{1}));

    // In a scene: paused when it leaves, running again when it comes back.
    engine::Scene* scene = runScene();
    order.clear();
    auto* member = engine::createAutoreleased<UpdateRecorder>(2, &order);
    member->scheduleUpdate();
    scene->addChild(member);
    frames(1, 0.016f);
    // The pool's reference went with the frame, so without this the removal would free the node
    // that is added again below.
    member->retain();
    // Without cleanup the update stays scheduled and is only paused, so no second scheduleUpdate
    // is needed.
    member->removeFromParent(false);
    frames(1, 0.016f);
    scene->addChild(member);
    frames(1, 0.016f);
    // Frame by frame: 1 and 2, then 1 alone while the member is outside, then 1 and 2 again.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 1, 2}));
    member->release();
    loose->release();
}

TEST_F(SchedulerTest, TimeScaleAppliesToUpdatesAndTimers) {
    auto* node = engine::createAutoreleased<UpdateRecorder>(1, &order);
    node->resume();
    node->scheduleUpdate();
    int fired = 0;
    node->schedule([&fired](float) { ++fired; }, 1.0f, "second");
    scheduler()->setTimeScale(0.1f);
    scheduler()->update(2.0f);
    // The node receives the scaled step: 2.0 * 0.1 = 0.2.
    EXPECT_FLOAT_EQ(node->lastDt, 0.2f);
    EXPECT_EQ(fired, 0);
    scheduler()->setTimeScale(1.0f);
    scheduler()->update(0.8f);
    // Timers count scaled time as well: 0.2 + 0.8 reaches the one-second interval.
    EXPECT_EQ(fired, 1);
    scheduler()->setTimeScale(-3.0f);
    // A negative scale is held at 0, so time can stop but not run backwards.
    EXPECT_EQ(scheduler()->getTimeScale(), 0.0f);
    node->unscheduleAllCallbacks();
}

TEST_F(SchedulerTest, NextFrameQueueRunsInOrderAndLaterAdditionsWait) {
    std::vector<int> ran;
    scheduler()->performInNextFrame([&] {
        ran.push_back(1);
        // Added while the queue is running, so it belongs to the next update; otherwise a task
        // that queues itself again would never let the frame end.
        scheduler()->performInNextFrame([&] { ran.push_back(3); });
    });
    scheduler()->performInNextFrame([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    // A step of zero is enough, since the queue does not depend on elapsed time.
    scheduler()->update(0.0f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    scheduler()->update(0.0f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// A node's callbacks go with the node: releasing or removing it inside callbacks of the same frame
// never calls into freed memory (the asan preset checks).
TEST_F(SchedulerTest, NodesDestroyedDuringTheFrameAreNotCalled) {
    engine::Scene* scene = runScene();
    Node* victim = Node::create();
    victim->retain();  // ours, released by the killer below
    scene->addChild(victim);
    int victimCalls = 0;
    Node* killer = Node::create();
    scene->addChild(killer);
    killer->schedule(
        [&](float) {
            // The timer fires every frame, but only the first run finds a victim.
            if (victim) {
                victim->removeFromParent();
                victim->release();
                victim = nullptr;
            }
        },
        "kill");
    // Scheduled after the killer's timer, so its turn would come later in the same pass.
    victim->schedule([&](float) { ++victimCalls; }, "victim timer");
    frames(3, 0.016f);
    EXPECT_EQ(victimCalls, 0);

    // A node that removes itself from inside its own update.
    class SelfRemover : public Node {
    public:
        void update(float) override { removeFromParent(); }
    };
    auto* self = engine::createAutoreleased<SelfRemover>();
    scene->addChild(self);
    self->scheduleUpdate();
    frames(3, 0.016f);
    // Only the killer is left: the victim and the self-remover are both gone.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scheduler()->updateCount(), 0u);

    // An update later in the same pass, freed by an earlier update.
    class Remover : public Node {
    public:
        Node* target = nullptr;
        void update(float) override {
            if (target) target->removeFromParent();
            // The node may be freed by the line above, and this update runs again in the next
            // frame.
            target = nullptr;
        }
    };
    auto* remover = engine::createAutoreleased<Remover>();
    auto* doomed = engine::createAutoreleased<UpdateRecorder>(9, &order);
    scene->addChild(remover);
    scene->addChild(doomed);
    // The lower priority puts the remover ahead of the doomed node in the pass.
    remover->scheduleUpdate(-1);
    doomed->scheduleUpdate(0);
    engine::AutoreleasePool::instance().drain();  // the scene holds the only references now
    remover->target = doomed;
    frames(2, 0.016f);
    EXPECT_TRUE(order.empty());
}

TEST_F(SchedulerTest, ANodeFreedOutsideAnyTreeTakesItsCallbacksAndActionsAlong) {
    Node* loose = Node::create();  // only the autorelease pool holds it
    loose->resume();
    int calls = 0;
    loose->schedule([&calls](float) { ++calls; }, "tick");
    loose->scheduleUpdate();
    // Lasts 10 seconds, far longer than the three short frames, so the action can end only because
    // its node goes.
    loose->runAction(engine::MoveBy::create(10, engine::Vec2(1, 0)));
    frames(1, 0.016f);  // runs once, then the pool frees the node
    frames(2, 0.016f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
    EXPECT_EQ(scheduler()->updateCount(), 0u);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

}  // namespace

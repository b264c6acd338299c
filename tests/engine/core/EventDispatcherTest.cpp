/*
 * Runs touch, keyboard and custom events through the one shared EventDispatcher and compares the
 * log its listeners write with the expected order. Touches mostly enter through a TouchTracker,
 * which stands for the fingers; some tests build the event themselves and call dispatch(). Node
 * listeners are asked in reverse drawing order, between fixed listeners of negative and positive
 * priority. The tests also change listeners, nodes and z orders between or during events, so
 * expected logs depend on the exact order of calls. The last test needs no listener and checks how
 * window pixels become design points.
 */
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/EventTouch.h"
#include "engine/core/Node.h"
#include "engine/core/TouchTracker.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using engine::EventDispatcher;
using engine::EventListenerTouchAllAtOnce;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;
using engine::Vec2;

// The listeners made here capture `this` and write to `log`, so they must not be called once the
// test object is gone. A test that checks several phases clears `log` between them, because each
// comparison covers the whole vector.
class DispatcherTest : public test_support::EngineTest {
protected:
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    engine::TouchTracker fingers;
    std::vector<std::string> log;

    // The parent's reference is what keeps the node alive after the autorelease pool drains;
    // callers get a borrowed pointer and must retain it before detaching the node if they still
    // need it.
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    // A one-by-one listener that logs every call under a name and claims when `claim` says so.
    std::shared_ptr<EventListenerTouchOneByOne> oneByOne(const std::string& name, bool claim, bool swallow) {
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch* t, engine::Event*) {
            // Logged before the answer is given, so a "began" line means the listener was asked,
            // not that it took the touch. Moved, ended and cancelled lines do prove a claim.
            log.push_back(name + " began " + std::to_string(t->getId()));
            return claim;
        };
        l->onTouchMoved = [this, name](Touch* t, engine::Event*) {
            log.push_back(name + " moved " + std::to_string(t->getId()));
        };
        l->onTouchEnded = [this, name](Touch* t, engine::Event*) {
            log.push_back(name + " ended " + std::to_string(t->getId()));
        };
        l->onTouchCancelled = [this, name](Touch* t, engine::Event*) {
            log.push_back(name + " cancelled " + std::to_string(t->getId()));
        };
        return l;
    }

    std::shared_ptr<EventListenerTouchAllAtOnce> allAtOnce(const std::string& name) {
        auto l = EventListenerTouchAllAtOnce::create();
        // `phase` is kept as a bare pointer inside the returned handler, which is fine for the
        // string literals passed below but would dangle for a temporary string.
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, engine::Event*) {
                std::string ids;
                // Ids are joined without a separator: touches 1 and 2 in one event would read
                // "12", so tests that use this log need single-digit ids.
                for (Touch* t : touches) ids += std::to_string(t->getId());
                log.push_back(name + " " + phase + " " + ids);
            };
        };
        l->onTouchesBegan = record("began");
        l->onTouchesMoved = record("moved");
        l->onTouchesEnded = record("ended");
        l->onTouchesCancelled = record("cancelled");
        return l;
    }
};

using Log = std::vector<std::string>;

TEST_F(DispatcherTest, WhatIsDrawnOnTopIsAskedFirstBetweenTheFixedBands) {
    engine::Scene* scene = runScene();
    Node* a = child(scene, 0);
    Node* b = child(scene, 1);
    Node* behindA = child(a, -1);
    Node* aboveA = child(a, 1);
    Node* late = child(scene, 0);  // same z as a, added later: drawn after a
    b->setVisible(false);          // invisible nodes are still asked
    // Registered as 2, -1, 1 on purpose out of order: the log must follow the priority, not the
    // order of registration.
    dispatcher.addFixedListener(oneByOne("fixed+2", false, false), 2);
    dispatcher.addFixedListener(oneByOne("fixed-1", false, false), -1);
    dispatcher.addFixedListener(oneByOne("fixed+1", false, false), 1);
    dispatcher.addNodeListener(oneByOne("behindA", false, false), behindA);
    dispatcher.addNodeListener(oneByOne("a", false, false), a);
    dispatcher.addNodeListener(oneByOne("aboveA", false, false), aboveA);
    dispatcher.addNodeListener(oneByOne("b", false, false), b);
    dispatcher.addNodeListener(oneByOne("late", false, false), late);
    // The nodes are drawn behindA, a, aboveA, late, b, and the listeners are asked in the reverse
    // of that. A child with negative z is drawn before its parent, so behindA comes last of the
    // node listeners.
    fingers.began(0, Vec2(1, 1));
    EXPECT_EQ(log, (Log{"fixed-1 began 0", "b began 0", "late began 0", "aboveA began 0", "a began 0",
                        "behindA began 0", "fixed+1 began 0", "fixed+2 began 0"}));

    // Reordering the scene reorders the listeners at the next event.
    log.clear();
    // With z -5, b is drawn first of the scene's children and so is asked last of the nodes. The
    // new log is fixed-1, late, aboveA, a, behindA, b, fixed+1, fixed+2, which puts late at index
    // 1 and b at index 5.
    b->setLocalZOrder(-5);
    fingers.began(1, Vec2(1, 1));
    EXPECT_EQ(log[1], "late began 1");
    EXPECT_EQ(log[5], "b began 1");
}

// Compares the dispatcher with Node::walkInDrawOrder on a tree of 60 random nodes, so a cached
// order that misses a z change shows up as a mismatch.
TEST_F(DispatcherTest, OrderFollowsTheDrawingOrderThroughManyReorderings) {
    engine::Scene* scene = runScene();
    // The scene sits at index 0 so that it can be picked as a parent, but it has no listener of
    // its own.
    std::vector<Node*> nodes{scene};
    std::vector<std::string> asked;
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        // Unsigned arithmetic wraps without undefined behaviour, and the fixed seed makes a
        // failing round repeatable. The result is taken from the upper bits, since the low bits of
        // such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 60; ++i) {
        // Any earlier node may become the parent, which gives nested branches as well as siblings.
        // next(5) - 2 yields z from -2 to 2, so many siblings share a z and their order of adding
        // has to decide.
        Node* n = child(nodes[next(static_cast<unsigned>(nodes.size()))], static_cast<int>(next(5)) - 2);
        n->setTag(i);
        nodes.push_back(n);
        auto l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&asked, i](Touch*, engine::Event*) {
            asked.push_back(std::to_string(i));
            // Refusing the touch lets it travel on to the remaining listeners; one claim with
            // swallowing would cut the list short.
            return false;
        };
        dispatcher.addNodeListener(l, n);
    }
    for (int round = 0; round < 20; ++round) {
        // 1 + next(60) picks index 1 to 60, so the scene at index 0 is never moved. Three changes
        // are made before one event, and the same node may be hit twice.
        for (int k = 0; k < 3; ++k) nodes[1 + next(60)]->setLocalZOrder(static_cast<int>(next(7)) - 3);
        std::vector<std::string> expected;
        // Inserting at the front turns the drawing order into the asking order: nodes drawn 4, 9,
        // 2 give 2, 9, 4.
        Node::walkInDrawOrder(scene, [&](Node* n) {
            if (n != scene) expected.insert(expected.begin(), std::to_string(n->getTag()));
        });
        asked.clear();
        fingers.tap(Vec2(0, 0));
        ASSERT_EQ(asked, expected) << "round " << round;
    }
}

TEST_F(DispatcherTest, PausedAndDetachedNodesAreSkipped) {
    engine::Scene* scene = runScene();
    Node* paused = child(scene, 0);
    Node* running = child(scene, 0);
    Node* outside = Node::create();
    // No parent holds this node yet, so the test keeps its own reference until the release at the
    // end.
    outside->retain();
    dispatcher.addNodeListener(oneByOne("paused", false, false), paused);
    dispatcher.addNodeListener(oneByOne("running", false, false), running);
    dispatcher.addNodeListener(oneByOne("outside", false, false), outside);
    paused->pause();
    fingers.tap(Vec2(0, 0));
    EXPECT_EQ(log, (Log{"running began 0"}));
    log.clear();
    paused->resume();
    // Added last with the same z as its siblings, it is drawn on top of them and is asked first.
    // Its listener was registered while the node was outside the scene and needs no second
    // registration.
    scene->addChild(outside);
    fingers.tap(Vec2(0, 0));
    EXPECT_EQ(log, (Log{"outside began 0", "running began 0", "paused began 0"}));
    outside->release();
}

TEST_F(DispatcherTest, AClaimedTouchFollowsItsClaimerAndSwallowingHidesItFromTheRest) {
    engine::Scene* scene = runScene();
    Node* top = child(scene, 2);
    Node* middle = child(scene, 1);
    Node* bottom = child(scene, 0);
    // top refuses, middle claims and swallows, so bottom is not asked at all and the all-at-once
    // listener on the scene hears nothing. Having refused at began, top gets no later phase of
    // that touch either.
    auto topListener = oneByOne("top", false, false);
    auto middleListener = oneByOne("middle", true, true);
    dispatcher.addNodeListener(topListener, top);
    dispatcher.addNodeListener(middleListener, middle);
    dispatcher.addNodeListener(oneByOne("bottom", true, false), bottom);
    dispatcher.addNodeListener(allAtOnce("all"), scene);

    fingers.began(7, Vec2(5, 5));
    fingers.moved(7, Vec2(6, 6));
    fingers.ended(7, Vec2(6, 6));
    EXPECT_EQ(log, (Log{"top began 7", "middle began 7", "middle moved 7", "middle ended 7"}));

    // The swallow flag is read at every event, also while the touch is held.
    log.clear();
    fingers.began(8, Vec2(5, 5));
    // From here the all-at-once listener sees finger 8 move and end although it was never told
    // that it began. bottom still gets nothing, because it was not asked at began and so holds no
    // claim.
    middleListener->setSwallowTouches(false);
    fingers.moved(8, Vec2(6, 6));
    fingers.ended(8, Vec2(6, 6));
    EXPECT_EQ(log,
              (Log{"top began 8", "middle began 8", "middle moved 8", "all moved 8", "middle ended 8", "all ended 8"}));
    // The ended phase must drop the claim; a leftover one would tie a later touch with the same id
    // to this listener.
    EXPECT_TRUE(middleListener->getClaimedTouches().empty());

    // Two fingers in one event: the one a swallowing claimer holds never reaches all-at-once.
    log.clear();
    middleListener->setSwallowTouches(true);
    // Claims finger 1 only. Finger 2 goes on to bottom, which claims it without swallowing, so it
    // alone reaches the all-at-once listener. The expected log also shows that each finger passes
    // all one-by-one listeners before the next finger starts, and that all-at-once listeners come
    // last.
    middleListener->onTouchBegan = [this](Touch* t, engine::Event*) {
        log.push_back("middle began " + std::to_string(t->getId()));
        return t->getId() == 1;
    };
    fingers.began({{1, Vec2(0, 0)}, {2, Vec2(9, 9)}});
    EXPECT_EQ(log,
              (Log{"top began 1", "middle began 1", "top began 2", "middle began 2", "bottom began 2", "all began 2"}));
    log.clear();
    // Only claimers hear a cancel one by one: middle for finger 1, bottom for finger 2. The
    // swallowing holds for cancels too, so finger 1 is missing from the all-at-once entry.
    fingers.cancelAll();
    EXPECT_EQ(log, (Log{"middle cancelled 1", "bottom cancelled 2", "all cancelled 2"}));
}

TEST_F(DispatcherTest, ListenersChangedDuringADispatchTakeEffectSafely) {
    engine::Scene* scene = runScene();
    Node* top = child(scene, 1);
    Node* low = child(scene, 0);
    auto lowListener = oneByOne("low", false, false);
    auto added = oneByOne("added", false, false);
    auto remover = EventListenerTouchOneByOne::create();
    EventListenerTouchOneByOne* removerRaw = remover.get();
    remover->onTouchBegan = [&, this](Touch*, engine::Event*) {
        log.push_back("remover");
        // low comes after the remover in the list being walked, so this removal has to work at
        // once and not only from the next event.
        dispatcher.removeListener(lowListener.get());
        // The listener unregisters itself while its own handler is still running; the handler must
        // stay alive until it returns.
        dispatcher.removeListener(removerRaw);
        // Priority -3 would place it ahead of the node listeners, but a listener added during a
        // dispatch first runs at a later event.
        dispatcher.addFixedListener(added, -3);
        return false;
    };
    dispatcher.addNodeListener(remover, top);
    dispatcher.addNodeListener(lowListener, low);
    fingers.tap(Vec2(0, 0));
    EXPECT_EQ(log, (Log{"remover"}));
    // Both removed listeners are gone from the count and only `added` is left.
    EXPECT_EQ(dispatcher.countListeners(EventListenerTouchOneByOne::kKey), 1u);
    log.clear();
    fingers.tap(Vec2(0, 0));
    EXPECT_EQ(log, (Log{"added began 0"}));
}

TEST_F(DispatcherTest, AListenerRemovedAndAddedAgainDuringADispatchRunsOncePerLaterEvent) {
    engine::Scene* scene = runScene();
    Node* node = child(scene, 0);
    auto again = oneByOne("again", false, false);
    auto juggler = EventListenerTouchOneByOne::create();
    int juggles = 0;
    juggler->onTouchBegan = [&, this](Touch*, engine::Event*) {
        // The counter goes up before the nested dispatch below, so if that dispatch enters this
        // handler again it skips the block instead of recursing without end.
        if (juggles++ == 0) {
            dispatcher.removeListener(again.get());
            dispatcher.addNodeListener(again, node);  // same listener, now bound to a node
            // A nested dispatch does not see it yet either.
            engine::Touch other(9, Vec2(0, 0));
            // The touch and the event live on the stack, which is enough because dispatch()
            // finishes with them before this block ends.
            engine::EventTouch nested(engine::TouchPhase::Began, &other);
            dispatcher.dispatch(nested);
        }
        return false;
    };
    dispatcher.addFixedListener(juggler, -5);
    // At priority 5 it would have been called after the juggler in this same event, had it not
    // been removed and added again.
    dispatcher.addFixedListener(again, 5);
    fingers.began(0, Vec2(0, 0));
    // Neither the outer nor the nested dispatch may call the listener: its old registration is
    // over and its new one has not started.
    EXPECT_TRUE(log.empty());
    fingers.began(1, Vec2(0, 0));
    // One entry, not two: the old fixed registration must not survive beside the new one on the
    // node.
    EXPECT_EQ(log, (Log{"again began 1"}));
    EXPECT_EQ(again->getNode(), node);
    EXPECT_EQ(dispatcher.countListeners(EventListenerTouchOneByOne::kKey), 2u);
}

TEST_F(DispatcherTest, ANodeDestroyedInsideItsOwnCallbackIsNeverCalledAgain) {
    engine::Scene* scene = runScene();
    Node* doomed = child(scene, 1);
    Node* below = child(scene, 0);
    auto l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&, this](Touch*, engine::Event*) {
        log.push_back("doomed");
        doomed->removeFromParent();  // the last reference: the node is freed here
        engine::AutoreleasePool::instance().drain();
        // The claim is returned for a node that no longer exists. It still swallows the touch, so
        // below is first asked on the second tap.
        return true;
    };
    l->setSwallowTouches(true);
    dispatcher.addNodeListener(l, doomed);
    dispatcher.addNodeListener(oneByOne("below", false, false), below);
    fingers.tap(Vec2(0, 0));
    fingers.tap(Vec2(0, 0));
    EXPECT_EQ(log, (Log{"doomed", "below began 0"}));
    // `l` outlives the node because the test holds a shared pointer, so it must have been
    // unregistered and its node pointer cleared rather than left dangling.
    EXPECT_FALSE(l->isRegistered());
    EXPECT_EQ(l->getNode(), nullptr);

    // Destroyed without ever entering a scene: the listener goes with it.
    Node* never = Node::create();
    never->retain();
    dispatcher.addNodeListener(oneByOne("never", false, false), never);
    // Gives up the test's reference; draining the pool then drops the one left from create() and
    // destroys the node. Only the listener on `below` remains in the count.
    never->release();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(dispatcher.countListeners(EventListenerTouchOneByOne::kKey), 1u);
}

TEST_F(DispatcherTest, CleanupDropsANodesListenersAndDetachingWithoutCleanupKeepsThem) {
    engine::Scene* scene = runScene();
    Node* kept = child(scene, 0);
    Node* parent = child(scene, 0);
    Node* grandchild = child(parent, 0);
    kept->retain();
    dispatcher.addNodeListener(oneByOne("kept", false, false), kept);
    dispatcher.addNodeListener(oneByOne("grandchild", false, false), grandchild);
    // Detaching without cleanup keeps the listener registered, and the retain above keeps the node
    // itself alive in the meantime.
    kept->removeFromParent(false);
    // Cleanup goes down the whole branch: the listener dropped here belongs to the grandchild, not
    // to the node being removed.
    parent->removeFromParent(true);
    EXPECT_EQ(dispatcher.countListeners(EventListenerTouchOneByOne::kKey), 1u);
    scene->addChild(kept);
    fingers.tap(Vec2(0, 0));
    EXPECT_EQ(log, (Log{"kept began 0"}));
    kept->release();
}

TEST_F(DispatcherTest, KeyboardEventsReachPressAndReleaseHandlers) {
    engine::Scene* scene = runScene();
    auto keys = engine::EventListenerKeyboard::create();
    // This listener has no press handler, so the press passes it by and reaches `second`. On
    // release it stops propagation, and `second`, at priority 5 behind the scene's listener, hears
    // nothing.
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
        log.push_back("released " + std::to_string(static_cast<int>(code)));
        event->stopPropagation();
    };
    auto second = engine::EventListenerKeyboard::create();
    second->onKeyPressed = [this](engine::KeyCode, engine::Event*) { log.push_back("second pressed"); };
    second->onKeyReleased = [this](engine::KeyCode, engine::Event*) { log.push_back("second released"); };
    dispatcher.addNodeListener(keys, scene);
    dispatcher.addFixedListener(second, 5);
    engine::EventKeyboard press(engine::KeyCode::Back, true);
    engine::EventKeyboard release(engine::KeyCode::Back, false);
    dispatcher.dispatch(press);
    dispatcher.dispatch(release);
    EXPECT_EQ(log, (Log{"second pressed", "released 6"}));
}

TEST_F(DispatcherTest, CustomEventsGoByNameWithTheirPayloadAndMayNest) {
    int payload = 41;
    auto first = dispatcher.addCustomListener("UI_updateMaterial", [&, this](engine::EventCustom* e) {
        log.push_back("first " + e->getEventName());
        // The payload is an untyped pointer, so sender and listener have to agree that it is an
        // int. The sender keeps ownership and sees the change: 41 becomes 42.
        ++*static_cast<int*>(e->getUserData());
        // The nested event runs to its end before the outer one goes on, which is why "nested
        // null" stands between "first" and "second". It does not inherit the outer payload.
        dispatcher.dispatchCustom("Netowrk_Error");
    });
    dispatcher.addCustomListener(
        "UI_updateMaterial", [this](engine::EventCustom*) { log.push_back("second"); }, 2);
    dispatcher.addCustomListener("Netowrk_Error", [this](engine::EventCustom* e) {
        log.push_back(std::string("nested ") + (e->getUserData() ? "data" : "null"));
    });
    dispatcher.dispatchCustom("UI_updateMaterial", &payload);
    EXPECT_EQ(payload, 42);
    EXPECT_EQ(log, (Log{"first UI_updateMaterial", "nested null", "second"}));
    log.clear();
    // `first` dereferences the payload without a check, so it has to go before the event is sent
    // without one below.
    dispatcher.removeListener(first.get());
    dispatcher.dispatchCustom("UI_updateMaterial");
    // Drops the listeners of this name only; the one for the other event is still counted at the
    // end.
    dispatcher.removeCustomListeners("UI_updateMaterial");
    dispatcher.dispatchCustom("UI_updateMaterial");
    dispatcher.dispatchCustom("nobody listens");
    EXPECT_EQ(log, (Log{"second"}));
    EXPECT_EQ(dispatcher.countListeners(engine::EventListenerCustom::keyFor("Netowrk_Error")), 1u);
}

TEST_F(DispatcherTest, BadRegistrationsAreRefused) {
    engine::Scene* scene = runScene();
    auto empty = EventListenerTouchOneByOne::create();
    EXPECT_FALSE(dispatcher.addNodeListener(empty, scene));  // no began callback
    auto l = oneByOne("x", false, false);
    EXPECT_FALSE(dispatcher.addNodeListener(l, nullptr));
    // Zero is refused as a fixed priority: the fixed bands lie below and above it, with the node
    // listeners between them.
    EXPECT_FALSE(dispatcher.addFixedListener(l, 0));
    EXPECT_FALSE(dispatcher.addNodeListener(nullptr, scene));
    // The refusals above must leave the listener untouched, or this valid registration would fail
    // as well.
    EXPECT_TRUE(dispatcher.addNodeListener(l, scene));
    EXPECT_FALSE(dispatcher.addFixedListener(l, 3));  // already registered
    EXPECT_EQ(dispatcher.addCustomListener("", [](engine::EventCustom*) {}), nullptr);
    EXPECT_EQ(dispatcher.countListeners(EventListenerTouchOneByOne::kKey), 1u);
}

TEST_F(DispatcherTest, TouchesCarryTheirPreviousAndStartLocations) {
    std::vector<std::string> seen;
    auto l = EventListenerTouchOneByOne::create();
    auto describe = [&seen](const char* phase, Touch* t) {
        char buf[96];
        // %g prints whole numbers without decimals, which keeps the expected strings short. Output
        // beyond 96 bytes would be cut off, not overflow the buffer.
        std::snprintf(buf, sizeof buf, "%s %g,%g prev %g,%g start %g,%g", phase, t->getLocation().x, t->getLocation().y,
                      t->getPreviousLocation().x, t->getPreviousLocation().y, t->getStartLocation().x,
                      t->getStartLocation().y);
        seen.push_back(buf);
    };
    l->onTouchBegan = [&](Touch* t, engine::Event*) {
        describe("began", t);
        return true;
    };
    l->onTouchMoved = [&](Touch* t, engine::Event*) { describe("moved", t); };
    l->onTouchEnded = [&](Touch* t, engine::Event*) { describe("ended", t); };
    dispatcher.addFixedListener(l, -1);
    // Two steps make moves to 5,10 and 10,20. The lift happens where the last move ended and still
    // reports 5,10 as its previous location, while the start stays at 0,0 throughout.
    fingers.drag(Vec2(0, 0), Vec2(10, 20), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0,0 prev 0,0 start 0,0", "moved 5,10 prev 0,0 start 0,0",
                                              "moved 10,20 prev 5,10 start 0,0", "ended 10,20 prev 5,10 start 0,0"}));
    EXPECT_EQ(fingers.activeCount(), 0u);

    // A hand-built event works like one from the device (the tutorial replays a tap this way).
    seen.clear();
    Touch copy;
    // The arguments are id, current, previous and start location. The three points differ so that
    // a mix-up would show, and both events must deliver them unchanged.
    copy.set(3, Vec2(4, 4), Vec2(2, 2), Vec2(1, 1));
    engine::EventTouch down(engine::TouchPhase::Began, &copy);
    engine::EventTouch up(engine::TouchPhase::Ended, &copy);
    dispatcher.dispatch(down);
    dispatcher.dispatch(up);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 4,4 prev 2,2 start 1,1", "ended 4,4 prev 2,2 start 1,1"}));
}

TEST_F(DispatcherTest, WindowPixelsMapOntoTheVisibleDesignArea) {
    struct Case {
        engine::Size window;
        Vec2 pixel;
        Vec2 design;
    };
    // Window y grows downward and design y upward, so pixel 0,0 is the design's top left at 0,720.
    // NoBorder takes the larger scale: for 2048 x 1536 that is 1536 / 720 = 2.133 rather than 2048
    // / 1280 = 1.6. The visible width is then 2048 / 2.133 = 960, which leaves (1280 - 960) / 2 =
    // 160 cut off at each side.
    const Case cases[] = {
        {{2560, 1440}, {0, 0}, {0, 720}},
        {{2560, 1440}, {2560, 1440}, {1280, 0}},
        {{2048, 1536}, {0, 1536}, {160, 0}},  // 960 x 720 of the design is visible, centred
        {{2048, 1536}, {1024, 768}, {640, 360}},
    };
    for (const Case& c : cases) {
        director()->setWindowSize(c.window);
        director()->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
        const Vec2 p = engine::TouchTracker::designPointFromWindow(c.pixel.x, c.pixel.y);
        // The scale 2.133 has no exact float value, so the points are compared with a small
        // tolerance.
        EXPECT_TRUE(p.nearlyEquals(c.design, 0.01f)) << p.x << "," << p.y;
    }
}

}  // namespace

/*
 * Checks the manager that ties custom event subscriptions to a node, so that they can be dropped
 * together. Subscriptions go through the manager, events are posted through the global dispatcher,
 * and a recording callback notes who was called and for which event. The tests cover the ways a
 * subscription ends: explicit removal, destruction of the node, cleanup of a subtree, and removal
 * from within a running callback. Manager and dispatcher are both shared, so counts are read from
 * each to see that nothing stays behind.
 */
#include "base/CustomEventMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/EventDef.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

using engine::EventCustom;
using engine::EventDispatcher;
using engine::Node;
using engine::RefPtr;

class CustomEventMgrTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Destroys the director first and drains the pool after it, so that objects released on
        // the way are freed before the next test.
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }
    static void post(const char* name) { EventDispatcher::getInstance().dispatchCustom(name); }
    static size_t listenersOf(const char* name) {
        // Asks the dispatcher itself, so a listener that the manager has forgotten but not
        // unregistered would still show up.
        return EventDispatcher::getInstance().countListeners(engine::EventListenerCustom::keyFor(name));
    }
    CustomEventMgr& mgr = *CustomEventMgr::getInstance();
    std::vector<std::string> calls;
    // Entries read tag, colon, event name, such as "a1:UI_updateWeapon". The tag is copied into
    // the callback because it must outlast this call.
    CustomEventMgr::Callback record(const std::string& tag) {
        return [this, tag](EventCustom* event) { calls.push_back(tag + ":" + event->getEventName()); };
    }
};

TEST_F(CustomEventMgrTest, RemoveAllDropsOnlyThatNodesListeners) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    mgr.addEvent(EventDef::UI_updateWeapon, record("a1"), a.get());
    engine::EventListener* a2 = mgr.addEvent(EventDef::UI_updateWeapon, record("a2"), a.get());
    mgr.addEvent(EventDef::UI_updateSkill, record("a3"), a.get());
    mgr.addEvent(EventDef::UI_updateWeapon, record("b1"), b.get());
    mgr.addEvent(EventDef::UI_updateSkill, record("b2"), b.get());
    // Counts subscriptions and not event names: node a has two for the weapon event and one for
    // the skill event.
    EXPECT_EQ(mgr.countEvents(a.get()), 3u);

    post(EventDef::UI_updateWeapon);
    // The listeners of one event are called in the order in which they were added, across both
    // nodes.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:UI_updateWeapon", "a2:UI_updateWeapon", "b1:UI_updateWeapon"}));

    // The returned listener is the one registered: turning it off silences that subscription only.
    ASSERT_NE(a2, nullptr);
    a2->setEnabled(false);
    calls.clear();
    post(EventDef::UI_updateWeapon);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:UI_updateWeapon", "b1:UI_updateWeapon"}));
    a2->setEnabled(true);

    calls.clear();
    mgr.removeAllEvents(a.get());
    EXPECT_FALSE(mgr.hasEvents(a.get()));
    post(EventDef::UI_updateWeapon);
    post(EventDef::UI_updateSkill);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1:UI_updateWeapon", "b2:UI_updateSkill"}));

    // Removing again, or for a node that never subscribed, changes nothing.
    mgr.removeAllEvents(a.get());
    RefPtr<Node> never = Node::create();
    mgr.removeAllEvents(never.get());
    EXPECT_EQ(mgr.countEvents(b.get()), 2u);

    // A node subscribes afresh after removing.
    mgr.addEvent(EventDef::UI_updateSkill, record("a4"), a.get());
    EXPECT_EQ(mgr.countEvents(a.get()), 1u);
    mgr.removeAllEvents(a.get());
    mgr.removeAllEvents(b.get());
    EXPECT_EQ(listenersOf(EventDef::UI_updateWeapon), 0u);
    EXPECT_EQ(listenersOf(EventDef::UI_updateSkill), 0u);
}

TEST_F(CustomEventMgrTest, DestroyedNodeIsNeverCalledAgain) {
    int calledAfterDeath = 0;
    const Node* address = nullptr;
    {
        RefPtr<Node> node = Node::create();
        // create leaves a reference with the autorelease pool. Draining it makes the RefPtr the
        // last owner, so the node really dies at the end of this block.
        engine::AutoreleasePool::instance().drain();
        // Kept as a key for the lookup after the node's death; it must not be dereferenced there.
        address = node.get();
        mgr.addEvent(
            EventDef::SYS_GIFTCODE, [&calledAfterDeath](EventCustom*) { ++calledAfterDeath; }, node.get());
        mgr.addEvent(
            EventDef::SYS_AD_READY, [&calledAfterDeath](EventCustom*) { ++calledAfterDeath; }, node.get());
    }                                      // destroyed without removeAllEvents
    EXPECT_FALSE(mgr.hasEvents(address));  // a new node at this address inherits nothing
    // The manager's record and the dispatcher's listener are separate, so both have to be gone.
    EXPECT_EQ(listenersOf(EventDef::SYS_GIFTCODE), 0u);
    post(EventDef::SYS_GIFTCODE);
    post(EventDef::SYS_AD_READY);
    EXPECT_EQ(calledAfterDeath, 0);
}

TEST_F(CustomEventMgrTest, CleanupDropsSubscriptionsOfTheWholeSubtree) {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<Node> panel = Node::create();
    RefPtr<Node> child = Node::create();
    panel->addChild(child.get());
    scene->addChild(panel.get());
    mgr.addEvent(EventDef::UI_MineUpdate, record("panel"), panel.get());
    mgr.addEvent(EventDef::UI_MineUpdate, record("child"), child.get());

    // The argument true asks for cleanup. The RefPtrs keep both nodes alive, so it is the cleanup,
    // and not destruction, that ends the subscriptions, and it reaches the child through its
    // parent.
    panel->removeFromParent(true);
    EXPECT_FALSE(mgr.hasEvents(panel.get()));
    EXPECT_FALSE(mgr.hasEvents(child.get()));
    post(EventDef::UI_MineUpdate);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CustomEventMgrTest, CallbackMayRemoveItsOwnSubscriptionsWhileDispatching) {
    RefPtr<Node> waiting = Node::create();
    int runs = 0;
    // The callback removes its own listener while it is running, along with the one added next, so
    // the dispatch must survive changes to the list it is going through.
    mgr.addEvent(
        EventDef::CHAMPIONSHIP_Match,
        [&](EventCustom*) {
            ++runs;
            mgr.removeAllEvents(waiting.get());
        },
        waiting.get());
    mgr.addEvent(
        EventDef::CHAMPIONSHIP_Match, [&](EventCustom*) { ++runs; }, waiting.get());
    post(EventDef::CHAMPIONSHIP_Match);
    EXPECT_EQ(runs, 1);  // the second listener was removed before its turn
    // A second post finds no listener left, so the count stays at 1.
    post(EventDef::CHAMPIONSHIP_Match);
    EXPECT_EQ(runs, 1);
}

TEST_F(CustomEventMgrTest, EmptyNameOrCallbackRecordsNothing) {
    RefPtr<Node> node = Node::create();
    // Both refusals return null, so a caller that keeps the returned listener has to check it
    // before use.
    EXPECT_EQ(mgr.addEvent("", record("x"), node.get()), nullptr);
    EXPECT_EQ(mgr.addEvent(EventDef::UI_passStage, CustomEventMgr::Callback(), node.get()), nullptr);
    EXPECT_FALSE(mgr.hasEvents(node.get()));
}

}  // namespace

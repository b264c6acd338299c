/*
 * Checks what a visit of the running scene hands to draw(), and what NodeHooks reports to
 * observers. Drawn nodes keep the last transform, flags and command they received, so a test runs
 * a frame and then inspects them. Flags describe the changes since the previous frame, which is
 * why the number of frames between two changes matters. HookRecorder lives on the test's stack and
 * has to be unregistered before the test returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodeHooks.h"
#include "engine/core/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using test_support::EngineTest;

// Submits one command per draw and remembers the transform and flags it was given.
class Drawn : public Node {
public:
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override {
        command_.modelView = transform;
        // draw() does not set the command's order, yet the test reads it afterwards, so submit()
        // has to write it into this very object. That is why the command is a member and not a
        // local.
        renderer.submit(command_);
        lastFlags = flags;
        ++draws;
    }
    const RenderCommand& command() const { return command_; }
    uint32_t lastFlags = 0;
    int draws = 0;

private:
    RenderCommand command_;
};

TEST_F(EngineTest, VisitDrawsInOrderWithFreshTransforms) {
    Scene* scene = runScene();
    auto* parent = createAutoreleased<Drawn>();
    auto* behind = createAutoreleased<Drawn>();
    auto* front = createAutoreleased<Drawn>();
    auto* hidden = createAutoreleased<Drawn>();
    scene->addChild(parent);
    // Added before behind, so the draw order checked below comes from z and not from arrival.
    parent->addChild(front, 1);
    parent->addChild(behind, -1);
    parent->addChild(hidden, 2);
    hidden->setVisible(false);
    parent->setPosition(100, 0);
    front->setPosition(5, 5);
    frames(1, 0.016f);

    EXPECT_LT(behind->getVisitOrder(), parent->getVisitOrder());
    EXPECT_LT(parent->getVisitOrder(), front->getVisitOrder());
    EXPECT_EQ(hidden->draws, 0);
    EXPECT_LT(behind->command().order, parent->command().order);
    // The parent's (100, 0) plus the node's own (5, 5).
    EXPECT_EQ(front->command().modelView.apply(Vec2(0, 0)), Vec2(105, 5));
    EXPECT_TRUE(front->lastFlags & kVisitTransformDirty);

    // Nothing moved: the flags say so. Then the parent moves: the child's transform follows.
    frames(1, 0.016f);
    // lastFlags is overwritten by each draw, so this tells only about the second frame.
    EXPECT_FALSE(front->lastFlags & kVisitTransformDirty);
    parent->setPosition(200, 50);
    frames(1, 0.016f);
    EXPECT_TRUE(front->lastFlags & kVisitTransformDirty);
    EXPECT_EQ(front->command().modelView.apply(Vec2(0, 0)), Vec2(205, 55));
    EXPECT_EQ(front->getModelViewTransform().apply(Vec2(1, 1)), Vec2(206, 56));

    // A node hidden while its parent moved is up to date when shown again.
    front->setVisible(false);
    frames(1, 0.016f);
    // The parent's change is used up in a frame that skips front. Front must still notice it when
    // shown again, or it would be drawn at the old (205, 55).
    parent->setPosition(0, 0);
    frames(1, 0.016f);
    front->setVisible(true);
    frames(1, 0.016f);
    EXPECT_EQ(front->command().modelView.apply(Vec2(0, 0)), Vec2(5, 5));

    parent->setContentSize(Size(3, 3));
    frames(1, 0.016f);
    EXPECT_TRUE(parent->lastFlags & kVisitContentSizeDirty);
    // A size change concerns only the node itself, unlike a transform change, which reaches the
    // children.
    EXPECT_FALSE(front->lastFlags & kVisitContentSizeDirty);
}

class HookRecorder : public NodeObserver {
public:
    void onNodeCleanup(Node* n) override { events.push_back({'c', n}); }
    // The pointer is stored only to be compared later; the node is on its way out and must not be
    // used through it.
    void onNodeDestroyed(Node* n) override { events.push_back({'d', n}); }
    void onNodePaused(Node* n) override {
        events.push_back({'p', n});
        // Unregisters during the notification, so NodeHooks must cope with its observer list
        // changing while it is calling the observers.
        if (removeSelfOnPause) NodeHooks::removeObserver(this);
    }
    void onNodeResumed(Node* n) override { events.push_back({'r', n}); }
    std::vector<std::pair<char, Node*>> events;
    bool removeSelfOnPause = false;
};

TEST_F(EngineTest, NodeHooksReportCleanupDestructionPauseAndResume) {
    Scene* scene = runScene();
    HookRecorder recorder;
    NodeHooks::addObserver(&recorder);
    NodeHooks::addObserver(&recorder);  // once is enough
    Node* node = Node::create();
    scene->addChild(node);
    node->pause();
    node->resume();
    node->removeFromParent();
    AutoreleasePool::instance().drain();
    using Events = std::vector<std::pair<char, Node*>>;
    // In order: entering the running scene resumes the node, then come the explicit pause and
    // resume, and the removal pauses it, cleans it up and frees it with the drain. A double
    // registration would repeat each entry.
    EXPECT_EQ(recorder.events, (Events{{'r', node}, {'p', node}, {'r', node}, {'p', node}, {'c', node}, {'d', node}}));

    recorder.events.clear();
    recorder.removeSelfOnPause = true;
    Node* other = Node::create();
    other->pause();
    other->pause();
    // The first pause is recorded and removes the observer, so the second one goes unheard.
    EXPECT_EQ(recorder.events.size(), 1u);
    // Already removed by then, which is accepted; had no pause arrived, this would still
    // unregister the local recorder.
    NodeHooks::removeObserver(&recorder);
}

}  // namespace

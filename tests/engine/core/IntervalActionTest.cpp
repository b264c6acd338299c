/*
 * Runs timed actions on nodes by stepping the main loop with fixed frame times, then reads the
 * node's state part way and at the end. Most built-in actions go through one table; blinking,
 * moves that overlap, refused arguments and progress bars have tests of their own. Two small
 * classes defined here, a progress bar node and an action that flies an arc, check that types from
 * outside the engine fit into the same run cycle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ActionTestFixture.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/ProgressActions.h"
#include "engine/core/ProgressTarget.h"
#include "engine/core/TransformActions.h"

namespace {

using namespace engine;
using test_support::ActionTest;

constexpr float kTol = 1e-3f;

// One row of the table. `make` is a function because the action must be created fresh, after
// `setUp` has put the node in its starting state. `read` picks the single value that is compared.
struct IntervalCase {
    const char* what;
    std::function<void(Node*)> setUp;
    std::function<Action*()> make;  // a 1 s action
    std::function<float(Node*)> read;
    float atHalf;
    float atEnd;
};

TEST_F(ActionTest, IntervalActionsAtHalfTimeAndAtTheEnd) {
    auto none = [](Node*) {};
    // Rows with less obvious numbers: with two hops, half time falls between them, so only the
    // straight line counts and y is 10. Rotating from 350 to 30 goes 40 degrees forward, giving
    // 370 at half and a plain 30 at the end, while "rotate by" keeps 390. Fading reaches 127.5 at
    // half and is cut to 127. "Tint by" would give 100 - 150 = -50 and is clamped to 0. "Scale by"
    // multiplies the scale of 2, so x goes from 2 to 4 and y from 2 to 1.
    const IntervalCase cases[] = {
        {"move to x", [](Node* n) { n->setPosition(100, 0); }, [] { return MoveTo::create(1, Vec2(300, 50)); },
         [](Node* n) { return n->getPositionX(); }, 200, 300},
        {"move to y", [](Node* n) { n->setPosition(100, 0); }, [] { return MoveTo::create(1, Vec2(300, 50)); },
         [](Node* n) { return n->getPositionY(); }, 25, 50},
        {"move by", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, Vec2(-40, 0)); },
         [](Node* n) { return n->getPositionX(); }, -10, -30},
        {"jump by: height at half of one hop", none, [] { return JumpBy::create(1, Vec2(100, 0), 50, 1); },
         [](Node* n) { return n->getPositionY(); }, 50, 0},
        {"jump to: x", none, [] { return JumpTo::create(1, Vec2(100, 20), 50, 2); },
         [](Node* n) { return n->getPositionX(); }, 50, 100},
        {"jump to: two hops land between them", none, [] { return JumpTo::create(1, Vec2(100, 20), 50, 2); },
         [](Node* n) { return n->getPositionY(); }, 10, 20},
        {"scale to, uniform", none, [] { return ScaleTo::create(1, 3); }, [](Node* n) { return n->getScaleY(); }, 2, 3},
        {"scale to, x only", none, [] { return ScaleTo::create(1, -1, 1); }, [](Node* n) { return n->getScaleX(); }, 0,
         -1},
        {"scale by", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 2, 0.5f); },
         [](Node* n) { return n->getScaleX(); }, 3, 4},
        {"scale by, y", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 2, 0.5f); },
         [](Node* n) { return n->getScaleY(); }, 1.5f, 1},
        {"rotate by", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, 360); },
         [](Node* n) { return n->getRotation(); }, 210, 390},
        {"rotate to, the short way", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 30); },
         [](Node* n) { return n->getRotation(); }, 370, 30},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](Node* n) { return float(n->getOpacity()); }, 127, 255},
        {"fade out", none, [] { return FadeOut::create(1); }, [](Node* n) { return float(n->getOpacity()); }, 127, 0},
        {"fade to", [](Node* n) { n->setOpacity(55); }, [] { return FadeTo::create(1, 155); },
         [](Node* n) { return float(n->getOpacity()); }, 105, 155},
        {"tint to, red", [](Node* n) { n->setColor(Color3B(0, 0, 0)); }, [] { return TintTo::create(1, 200, 100, 50); },
         [](Node* n) { return float(n->getColor().r); }, 100, 200},
        {"tint by, clamped", [](Node* n) { n->setColor(Color3B(100, 100, 100)); },
         [] { return TintBy::create(1, 0, -300, 0); }, [](Node* n) { return float(n->getColor().g); }, 0, 0},
    };
    for (const IntervalCase& c : cases) {
        // Names the row in a failure message, since the rows share the same checks.
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        scene->addChild(n);
        c.setUp(n);
        Action* action = c.make();
        ASSERT_NE(action, nullptr);
        n->runAction(action);
        // Two frames of 0.25 s are half of the action. 0.25 is exact in binary, so four frames add
        // up to exactly 1 s and the action ends on the fourth.
        frames(2, 0.25f);
        EXPECT_NEAR(c.read(n), c.atHalf, kTol);
        frames(2, 0.25f);
        EXPECT_NEAR(c.read(n), c.atEnd, kTol);
        // A finished action has to leave the node by itself.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

// Each move must add its own change to the current position. If it set start plus offset instead,
// the two would overwrite each other and one axis would stay at 0.
TEST_F(ActionTest, MovesAtTheSameTimeAddUp) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    node->runAction(MoveBy::create(1, Vec2(0, 40)));
    frames(4, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 100, kTol);
    EXPECT_NEAR(node->getPositionY(), 40, kTol);
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibility) {
    node->runAction(Blink::create(1, 2));
    int hiddenFrames = 0;
    // The slices are 0.5 s long. The node is hidden at 0.125, 0.25, 0.5, 0.625 and 0.75 s, and
    // visible at 0.375 and 0.875 s.
    for (int i = 0; i < 7; ++i) {
        director()->mainLoop(0.125f);
        hiddenFrames += node->isVisible() ? 0 : 1;
    }
    // Hidden through the first half of each of the two slices (its bounds included): 5 of 7 frames.
    EXPECT_EQ(hiddenFrames, 5);
    // The eighth frame reaches 1 s, where the node must be visible again whatever the last slice
    // left behind.
    director()->mainLoop(0.125f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InvalidArgumentsGiveNoAction) {
    EXPECT_EQ(MoveBy::create(-1, Vec2()), nullptr);
    EXPECT_EQ(FadeIn::create(std::nanf("")), nullptr);
    EXPECT_EQ(Blink::create(1, 0), nullptr);
    EXPECT_EQ(JumpBy::create(1, Vec2(), 10, 0), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    // A zero duration completes on the first step.
    node->runAction(MoveTo::create(0, Vec2(7, 8)));
    // No time passes in this frame, so the action has to finish without dividing by its zero
    // duration.
    director()->mainLoop(0.0f);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
}

// A progress bar stand-in: a node that shows a percentage.
class Bar : public Node, public ProgressTarget {
public:
    void setPercentage(float p) override { percentage = p; }
    float getPercentage() const override { return percentage; }
    // Starting at 20 instead of 0 shows that ProgressTo begins at the current value: half way to
    // 100 is 60.
    float percentage = 20.0f;
};

TEST_F(ActionTest, ProgressActionsDriveThePercentage) {
    Bar* bar = createAutoreleased<Bar>();
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(1, 100));
    frames(2, 0.25f);
    EXPECT_NEAR(bar->percentage, 60, kTol);
    frames(2, 0.25f);
    EXPECT_NEAR(bar->percentage, 100, kTol);

    // Reversing 100 to 0 gives 0 to 100. After a quarter it reads 25 although the bar stood at
    // 100, so the action's own start value counts and not the bar's.
    ProgressFromTo* back = ProgressFromTo::create(1, 100, 0)->reverse();
    bar->runAction(back);
    frames(1, 0.25f);
    EXPECT_NEAR(bar->percentage, 25, kTol);
    // ProgressTo stores a goal but no start, so there is nothing to reverse to and the result is
    // null.
    EXPECT_EQ(ProgressTo::create(1, 5)->reverse(), nullptr);

    // On a plain node it does nothing (and says so).
    node->runAction(ProgressTo::create(1, 100));
    // Even without a percentage to drive, the action runs out its time and is removed.
    frames(4, 0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The game's own actions derive from the interval action; here an arc like a thrown object's.
class ArcTo : public ActionInterval {
public:
    static ArcTo* create(float duration, Vec2 from, Vec2 to, float height) {
        // The duration is checked first, and a refused one makes the initialiser return false
        // before any field is set.
        return createAutoreleasedWith<ArcTo>([&](ArcTo& a) {
            if (!a.initWithDuration(duration)) return false;
            a.from_ = from;
            a.to_ = to;
            a.height_ = height;
            return true;
        });
    }
    void startWithTarget(Node* target) override {
        // The base class has to run first: update() relies on target_, which nothing in this class
        // sets.
        ActionInterval::startWithTarget(target);
        target->setPosition(from_);
    }
    void update(float t) override {
        if (!target_) return;
        const Vec2 p = from_ + (to_ - from_) * t;
        // The added height is 0 at t = 0 and t = 1 and peaks at t = 0.5, where 4 * 100 * 0.5 * 0.5
        // gives the full 100.
        target_->setPosition(p.x, p.y + 4 * height_ * t * (1 - t));
    }
    // Built from the parameters alone, so a copy carries no elapsed time or target from a run in
    // progress.
    ArcTo* clone() const override { return create(getDuration(), from_, to_, height_); }

private:
    Vec2 from_, to_;
    float height_ = 0;
};

TEST_F(ActionTest, UserIntervalActionsRunLikeBuiltInOnes) {
    RefPtr<ArcTo> arc = ArcTo::create(1, Vec2(0, 0), Vec2(300, 0), 100);  // kept past its run
    // A position far from the arc, so the next check can only pass if startWithTarget() has
    // already moved the node, before any frame.
    node->setPosition(999, 999);
    node->runAction(arc.get());
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));  // placed at the start at once
    frames(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 150, kTol);
    EXPECT_NEAR(node->getPositionY(), 100, kTol);
    frames(2, 0.25f);
    // An exact comparison works here: at t = 1 the height term is multiplied by zero and the line
    // ends on `to` itself.
    EXPECT_EQ(node->getPosition(), Vec2(300, 0));
    // ArcTo does not override reverse(), and the inherited one gives null.
    EXPECT_EQ(arc->reverse(), nullptr);
    ArcTo* copy = arc->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.0f);
}

}  // namespace

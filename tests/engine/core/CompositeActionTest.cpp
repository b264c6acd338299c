/*
 * Steps composite, eased and instant actions through the director and compares the node's state
 * after known amounts of time. runAction only registers an action; progress comes from the frames
 * that follow. Callbacks append to a shared log, which shows both the order of the parts and how
 * often each one ran. The steps are mostly quarters of a second, exact in binary, so the expected
 * positions can be worked out by hand. Actions that must outlive a frame are held in a RefPtr,
 * since newly created ones are autoreleased.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestFixture.h"
#include "engine/core/ActionManager.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransformActions.h"

namespace {

using namespace engine;
using test_support::ActionTest;

constexpr float kTol = 1e-3f;

class CompositeTest : public ActionTest {
protected:
    // An instant action that appends its text when it is run, so the log records the order in
    // which parts are reached.
    CallFunc* note(const std::string& text) {
        return CallFunc::create([this, text] { log.push_back(text); });
    }
    std::vector<std::string> log;
};

TEST_F(CompositeTest, SequenceRunsEveryPartOnceEvenAcrossALongFrame) {
    node->runAction(Sequence::create(
        {note("a"), DelayTime::create(0.5f), note("b"), MoveBy::create(0.5f, Vec2(10, 0)), note("c")}));
    // The first note takes no time, so it fires and the delay starts within the same step; half of
    // the delay is left.
    director()->mainLoop(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    director()->mainLoop(5.0f);  // past everything at once
    // One step covers the rest of the delay, the whole move and both notes. Every part still has
    // to start, finish and hand its spare time on, or a note would be missing or the move would
    // fall short of 10.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NEAR(node->getPositionX(), 10, kTol);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, DelayZeroThenCallRunsOnTheNextStep) {
    node->runAction(Sequence::create({DelayTime::create(0), note("closed")}));
    // Even a delay of zero does not fire inside runAction; the callback waits for the frame.
    EXPECT_TRUE(log.empty());
    director()->mainLoop(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
}

TEST_F(CompositeTest, SpawnRunsPartsTogetherAndEndsWithTheLongest) {
    node->runAction(Spawn::create({MoveBy::create(1, Vec2(100, 0)), ScaleTo::create(0.5f, 2), note("now")}));
    director()->mainLoop(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
    EXPECT_NEAR(node->getPositionX(), 25, kTol);
    // A quarter second is half of the 0.5 s scale, so 1 + (2 - 1) * 0.5 = 1.5, while the
    // one-second move has done only a quarter of its way.
    EXPECT_NEAR(node->getScale(), 1.5f, kTol);
    frames(1, 0.25f);
    EXPECT_NEAR(node->getScale(), 2, kTol);
    frames(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 100, kTol);
    // The note has no duration but stays part of the spawn until the longest part ends; it must
    // not fire again on the later steps.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RepeatCountsRoundsAndRepeatForeverCarriesTime) {
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25f), note("r")}), 3));
    frames(2, 0.25f);
    EXPECT_EQ(log.size(), 2u);
    // The third round ends on the first of these frames, and the other three must add nothing.
    frames(4, 0.25f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Node* spinner = Node::create();
    scene->addChild(spinner);
    RepeatForever* spin = RepeatForever::create(RotateBy::create(1, 360));
    spinner->runAction(spin);
    frames(5, 0.25f);  // one full round and a quarter
    EXPECT_NEAR(spinner->getRotation(), 360 + 90, kTol);
    director()->mainLoop(1.5f);  // the left-over half round goes into the next round
    // 1.25 s and 1.5 s make 2.75 rounds, or 2 * 360 + 270 degrees. If the time past a round's end
    // were dropped, the angle would lag behind.
    EXPECT_NEAR(spinner->getRotation(), 360 * 2 + 270, kTol);
    EXPECT_FALSE(spin->isDone());
    spinner->stopAction(spin);
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RemovingTheNodeFromInsideItsOwnActionsIsSafe) {
    // The node removes itself halfway; the rest of the sequence never runs.
    node->runAction(Sequence::create({note("before"), RemoveSelf::create(), note("after")}));
    director()->mainLoop(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // A call that removes its node while a spawn still has parts to run on it.
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(
        Spawn::create({CallFunc::create([other] { other->removeFromParent(); }), MoveBy::create(1, Vec2(5, 5))}));
    // The move comes after the callback in the list, so the spawn goes on to its next part when
    // the node has already left its parent. The further frames check that nothing of it is stepped
    // again.
    frames(3, 0.016f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(CompositeTest, AnActionOfOneNodeMayDestroyAnotherThatIsActing) {
    Node* victim = Node::create();
    victim->retain();
    scene->addChild(victim);
    victim->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 0))));
    node->runAction(CallFunc::create([&victim] {
        victim->removeFromParent();
        victim->release();  // the last reference: gone in the middle of the action pass
        victim = nullptr;
    }));
    frames(3, 0.016f);
    EXPECT_EQ(victim, nullptr);
    // The victim's action repeats forever and cannot finish by itself, so a count of zero shows
    // that removing the node dropped it.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

struct CurveCase {
    EaseCurve curve;
    float rate;
    float t;
    float value;
};

TEST_F(CompositeTest, EaseCurves) {
    const CurveCase cases[] = {
        {EaseCurve::In, 1.0f, 0.3f, 0.3f},   // rate 1 leaves the timing linear
        {EaseCurve::In, 2.0f, 0.5f, 0.25f},  // t squared
        {EaseCurve::Out, 2.0f, 0.25f, 0.5f},
        {EaseCurve::QuadraticOut, 2.0f, 0.5f, 0.75f},
        {EaseCurve::QuadraticOut, 2.0f, 0.25f, 0.4375f},
        {EaseCurve::QuadraticIn, 2.0f, 0.5f, 0.25f},
        {EaseCurve::ExponentialOut, 2.0f, 0.5f, 0.96875f},
        {EaseCurve::ExponentialIn, 2.0f, 0.5f, 0.03125f},
        {EaseCurve::SineOut, 2.0f, 0.5f, 0.70711f},
        {EaseCurve::SineInOut, 2.0f, 0.5f, 0.5f},
        {EaseCurve::InOut, 2.0f, 0.25f, 0.125f},
        {EaseCurve::BackIn, 2.0f, 0.2f, -0.04645f},  // pulls back first
        {EaseCurve::BackOut, 2.0f, 0.8f, 1.04645f},  // overshoots, then settles
    };
    // The expected values can be checked by hand: Out with rate 2 takes the square root, so 0.25
    // gives 0.5; QuadraticOut gives 1 - 0.75 * 0.75 = 0.4375 at 0.25; InOut squares within each
    // half, 0.5 * 0.5 * 0.5 = 0.125. BackOut at 0.8 mirrors BackIn at 0.2, 1 + 0.04645.
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_NEAR(easeValue(c.curve, c.t, c.rate), c.value, 1e-4f);
    }
    // Walks the enum by its numeric values, so the bound must be moved when a curve is added after
    // QuadraticInOut. Each curve has to start at 0 and end at 1, or an eased action would jump at
    // its start or miss its target.
    for (int i = 0; i <= static_cast<int>(EaseCurve::QuadraticInOut); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(easeValue(static_cast<EaseCurve>(i), 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(easeValue(static_cast<EaseCurve>(i), 1.0f), 1.0f, 1e-6f);
    }
}

TEST_F(CompositeTest, EasedActionsFollowTheCurveAndEndOnTheTarget) {
    node->setPosition(0, 0);
    node->runAction(Ease::create(MoveBy::create(1, Vec2(100, 0)), EaseCurve::QuadraticOut));
    frames(2, 0.25f);
    // Halfway in time the curve is at 1 - 0.5 * 0.5 = 0.75, hence 75 of 100.
    EXPECT_NEAR(node->getPositionX(), 75, kTol);
    frames(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 100, kTol);

    // The popup's close: a scale and a fade together, eased as a pair.
    node->runAction(Ease::create(Spawn::create({ScaleTo::create(0.5f, 0.5f), MoveBy::create(0.5f, Vec2(0, 10))}),
                                 EaseCurve::In, 2.0f));
    frames(1, 0.25f);
    // The curve is applied once to the whole spawn: half the time squared is 0.25, so the scale
    // has covered a quarter of its way from 1 to 0.5.
    EXPECT_NEAR(node->getScale(), 1 - 0.5f * 0.25f, kTol);
    frames(1, 0.25f);
    EXPECT_NEAR(node->getScale(), 0.5f, kTol);
    EXPECT_EQ(Ease::create(nullptr, EaseCurve::BackOut), nullptr);
}

TEST_F(CompositeTest, CloneAndReverse) {
    // Held in RefPtrs because both sequences must survive the pool drains of the frames below.
    RefPtr<Sequence> path = Sequence::create({MoveBy::create(1, Vec2(10, 0)), RotateBy::create(1, 90)});
    RefPtr<Sequence> back = path->reverse();
    ASSERT_TRUE(back);
    // A clone runs so that the original keeps no target or progress from this node.
    node->runAction(path->clone());
    frames(8, 0.25f);
    node->runAction(back.get());
    frames(4, 0.25f);  // the rotation is undone first
    EXPECT_NEAR(node->getRotation(), 0, kTol);
    EXPECT_NEAR(node->getPositionX(), 10, kTol);
    frames(4, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 0, kTol);

    // MoveTo knows only its goal, not where it started, so it has no reverse, and one such part
    // makes the whole sequence irreversible.
    EXPECT_EQ(Sequence::create({MoveTo::create(1, Vec2()), DelayTime::create(1)})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create({nullptr, DelayTime::create(1)}), nullptr);
    Ease* eased = Ease::create(MoveBy::create(1, Vec2(1, 0)), EaseCurve::BackOut)->reverse();
    ASSERT_NE(eased, nullptr);
    // Played backwards, an overshoot at the end becomes a pull back at the start, so the curve is
    // swapped along with the inner action.
    EXPECT_EQ(eased->getCurve(), EaseCurve::BackIn);
    EXPECT_EQ(static_cast<MoveBy*>(eased->getInnerAction())->clone()->getDuration(), 1.0f);
    EXPECT_NE(Hide::create()->reverse(), nullptr);
}

TEST_F(CompositeTest, TagsAndStopping) {
    auto tagged = [](Action* a, int tag) {
        a->setTag(tag);
        return a;
    };
    node->runAction(tagged(MoveBy::create(1, Vec2(1, 0)), 1));
    node->runAction(tagged(MoveBy::create(1, Vec2(1, 0)), 2));
    node->runAction(tagged(RotateBy::create(1, 10), 2));
    node->runAction(tagged(ScaleBy::create(1, 2), 3));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    EXPECT_EQ(node->getActionByTag(3)->getTag(), 3);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    // Two actions carry tag 2 and only one is stopped, so the count goes from 4 to 3. Adding
    // another makes two again, and stopAllActionsByTag then removes both, from 4 to 2.
    node->stopActionByTag(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    node->runAction(tagged(MoveBy::create(1, Vec2(1, 0)), 2));
    node->stopAllActionsByTag(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAction(node->getActionByTag(1));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RetainedActionRunsAgainButNotTwiceAtOnce) {
    // The RefPtr keeps the finished action alive; otherwise nothing would hold it for the second
    // run.
    RefPtr<Action> pulse = Sequence::create({ScaleTo::create(0.5f, 2), note("pulse")});
    node->runAction(pulse.get());
    Node* other = Node::create();
    scene->addChild(other);
    // An action keeps a single target, so it is refused with null while it runs and leaves the
    // first run undisturbed.
    EXPECT_EQ(other->runAction(pulse.get()), nullptr);  // already running on node
    frames(2, 0.25f);
    EXPECT_EQ(log.size(), 1u);
    // Reset so that the last check can tell whether the second run changed only the other node.
    node->setScale(1);
    EXPECT_EQ(other->runAction(pulse.get()), pulse.get());
    frames(2, 0.25f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NEAR(other->getScale(), 2, kTol);
    EXPECT_NEAR(node->getScale(), 1, kTol);
}

TEST_F(CompositeTest, ActionsPauseWithTheirNodeAndFollowTheTimeScale) {
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    frames(1, 0.25f);
    // Without this reference the removal would drop the scene's hold and destroy the node before
    // it is added back.
    node->retain();
    node->removeFromParent(false);  // leaves the scene: paused, actions kept
    frames(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 25, kTol);
    // Entering the scene resumes the kept action where it stopped: 25 before, plus another quarter
    // second, gives 50.
    scene->addChild(node);
    node->release();
    frames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 50, kTol);

    director()->getScheduler()->setTimeScale(0.1f);
    frames(1, 1.0f);
    // One second at a time scale of 0.1 advances the action by 0.1 s, or 10 units, from 50 to 60.
    EXPECT_NEAR(node->getPositionX(), 60, kTol);
    director()->getScheduler()->setTimeScale(1.0f);

    // Removal with cleanup drops them.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(CompositeTest, ActionsOfANodeOutsideAnySceneWaitForResume) {
    Node* loose = Node::create();
    // The node has no parent to own it, so the test holds it across the frames' pool drains.
    loose->retain();
    loose->runAction(MoveBy::create(1, Vec2(10, 0)));
    frames(2, 0.25f);
    EXPECT_EQ(loose->getPositionX(), 0);
    // Being outside a scene leaves the node paused, with its action registered but not stepped.
    // The paused half second is not made up, so half a second after resuming the move is at 5 of
    // 10.
    loose->resume();
    frames(2, 0.25f);
    EXPECT_NEAR(loose->getPositionX(), 5, kTol);
    loose->release();
}

}  // namespace

/*
 * Checks a scroll view's content offset as it is set by code, dragged, flung, sprung back and
 * animated. The offset is negative when the content is moved left or down, so a tall list shows
 * its bottom at 0 and its top at view height minus content height. Simulated touches and frames
 * drive the view: frames passing between touches decide the speed at release, and frames after it
 * let the movement run out. A recording delegate keeps the offset found at each callback.
 */
#include <vector>

#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

using engine::Rect;
using engine::ScrollDirection;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;

struct RecordingDelegate : engine::ScrollViewDelegate {
    std::vector<Vec2> offsets;
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
};

class ScrollViewTest : public test_support::UiTest {
protected:
    ScrollView* addView(Size view, Size content, ScrollDirection direction, bool bounce) {
        ScrollView* v = ScrollView::create(view);
        v->setContentSize(content);
        v->setDirection(direction);
        v->setBounceable(bounce);
        // Set after size and direction, so offset changes caused by that setup are not recorded.
        v->setDelegate(&delegate);
        scene->addChild(v);
        return v;
    }
    RecordingDelegate delegate;
};

TEST_F(ScrollViewTest, OffsetsAreClampedIntoTheContentRange) {
    struct Case {
        Size view, content;
        Vec2 asked, expected;
    };
    // Ranges come from view minus content: 1280 - 3000 = -1720 and 162 - 500 = -338. For content
    // of 200 x 100 the height leaves 162 - 100 = 62, and that one value holds it at the top.
    const Case cases[] = {
        // A wide picture scrolled sideways: between view width - content width and 0.
        {{1280, 720}, {3000, 720}, {-700, 0}, {-700, 0}},
        {{1280, 720}, {3000, 720}, {100, 0}, {0, 0}},
        {{1280, 720}, {3000, 720}, {-5000, 40}, {-1720, 0}},
        // A tall list: 0 shows its bottom, view height - content height its top.
        {{300, 162}, {300, 500}, {0, -500}, {0, -338}},
        {{300, 162}, {300, 500}, {0, 20}, {0, 0}},
        // Content shorter or narrower than the view stays at the top left.
        {{300, 162}, {200, 100}, {-30, -10}, {0, 62}},
        {{300, 162}, {200, 100}, {30, 90}, {0, 62}},
    };
    for (const Case& c : cases) {
        ScrollView* v = addView(c.view, c.content, ScrollDirection::Both, false);
        v->setContentOffset(c.asked);
        EXPECT_EQ(v->getContentOffset(), c.expected)
            << "view " << c.view.width << "x" << c.view.height << " content " << c.content.width << "x"
            << c.content.height << " asked " << c.asked.x << "," << c.asked.y;
        v->removeFromParent();
    }
}

TEST_F(ScrollViewTest, BounceLetsProgramOffsetsPassTheEndsAndClampsWhenSwitchedOff) {
    ScrollView* v = addView({300, 162}, {300, 500}, ScrollDirection::Vertical, true);
    v->setContentOffset({0, 40});
    // With bounce on, an offset set by code stays past the end until something clamps it.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 40));
    v->setBounceable(false);
    // Switching off clamps at once, without a spring back over several frames.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    // A smaller content size pulls the offset back into the new range.
    v->setContentOffset({0, -338});
    v->setContentSize({300, 300});
    // The new lower end is 162 - 300 = -138.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -138));
}

TEST_F(ScrollViewTest, EveryOffsetChangeTellsTheDelegateOnce) {
    ScrollView* v = addView({1280, 720}, {3000, 720}, ScrollDirection::Horizontal, false);
    v->setContentOffset({-700, 0});
    v->setContentOffset({-700, 0});  // no change, no call
    v->setContentOffset({-900, 0});
    ASSERT_EQ(delegate.offsets.size(), 2u);
    EXPECT_EQ(delegate.offsets[0], Vec2(-700, 0));
    EXPECT_EQ(delegate.offsets[1], Vec2(-900, 0));
}

TEST_F(ScrollViewTest, DragMovesContentAlongTheDirectionOnlyAfterTheThreshold) {
    ScrollView* v = addView({1280, 720}, {3000, 720}, ScrollDirection::Horizontal, false);
    v->setContentOffset({-700, 0});

    // Within the threshold nothing moves.
    fingers.began(0, {600, 300});
    // 6 across and 5 up, a distance of about 7.8, does not yet count as a drag.
    fingers.moved(0, {594, 305});
    EXPECT_FALSE(v->isDragging());
    EXPECT_EQ(v->getContentOffset(), Vec2(-700, 0));
    // Past it the content catches up with the finger, horizontally only.
    fingers.moved(0, {580, 340});
    EXPECT_TRUE(v->isDragging());
    // Counted from where the finger came down: 580 - 600 = -20. Counting from the last touch at
    // 594 would give -714. The 40 upwards are ignored.
    EXPECT_EQ(v->getContentOffset(), Vec2(-720, 0));
    fingers.moved(0, {480, 340});
    EXPECT_EQ(v->getContentOffset(), Vec2(-820, 0));
    // A cancelled touch leaves the content where it is and starts no fling.
    fingers.cancelled({0});
    EXPECT_FALSE(v->isTouching());
    EXPECT_EQ(v->getContentOffset(), Vec2(-820, 0));
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrOnAHiddenViewDoNotScroll) {
    ScrollView* v = addView({300, 162}, {300, 500}, ScrollDirection::Vertical, false);
    v->setPosition(100, 100);
    v->setContentOffset({0, -338});
    // Starts at x 50, left of the view, which covers x 100 to 400 and y 100 to 262.
    fingers.drag({50, 150}, {50, 300});
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -338));

    v->setVisible(false);
    // This start is inside the view, so being hidden is what stops the drag.
    fingers.drag({200, 150}, {200, 300});
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -338));

    v->setVisible(true);
    v->setTouchEnabled(false);
    fingers.drag({200, 150}, {200, 300});
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -338));

    v->setTouchEnabled(true);
    fingers.began(0, {200, 150});
    fingers.moved(0, {200, 250});
    // The same starting point now scrolls, -338 + 100 = -238, which shows that the refusals above
    // were not due to the place.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -238));
    fingers.cancelled({0});
}

TEST_F(ScrollViewTest, AScaledViewFollowsTheFingerInItsOwnUnits) {
    ScrollView* v = addView({300, 162}, {300, 500}, ScrollDirection::Vertical, false);
    v->setScale(2.0f);
    v->setContentOffset({0, -338});
    fingers.began(0, {100, 100});
    fingers.moved(0, {100, 140});
    fingers.moved(0, {100, 160});
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -308));  // 60 units on screen are 30 in the view
    fingers.cancelled({0});
}

TEST_F(ScrollViewTest, WithoutBounceADragStopsAtTheEnds) {
    ScrollView* v = addView({1280, 720}, {3000, 720}, ScrollDirection::Horizontal, false);
    v->setContentOffset({-50, 0});
    fingers.began(0, {600, 300});
    fingers.moved(0, {700, 300});
    // The drag asks for -50 + 100 = 50, and the end at 0 holds it.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    fingers.cancelled({0});
}

TEST_F(ScrollViewTest, WithBounceAPulledListSpringsBackAfterTheRelease) {
    ScrollView* v = addView({300, 162}, {300, 500}, ScrollDirection::Vertical, true);
    v->setContentOffset({0, -338});  // the top in view
    fingers.began(0, {150, 100});
    fingers.moved(0, {150, 80});                      // past the threshold: -20, beyond the top end
    fingers.moved(0, {150, 40});                      // half of -40
    // The first move counts 10 and the second 20: -338 - 10 - 20 = -368.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -368));  // each move past the end counts by half
    // Resting takes the speed out of the gesture, so what runs after the release is the spring
    // back and not a fling.
    frames(20);                                       // the finger rests
    fingers.ended(0, {150, 40});
    EXPECT_TRUE(v->isScrolling());
    frames(30);
    EXPECT_FALSE(v->isScrolling());
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -338));
}

TEST_F(ScrollViewTest, AFlingKeepsGoingSlowsDownAndStaysInRange) {
    ScrollView* v = addView({1280, 720}, {3000, 720}, ScrollDirection::Horizontal, false);
    v->setContentOffset({-700, 0});
    fingers.began(0, {600, 300});
    // Time has to pass between the touches, or there would be no speed to measure.
    frames(1);
    fingers.moved(0, {560, 300});
    frames(1);
    fingers.moved(0, {520, 300});
    fingers.ended(0, {520, 300});
    const float released = v->getContentOffset().x;
    // The finger went 80 to the left, and the content followed it exactly: -700 - 80.
    EXPECT_EQ(released, -780);
    ASSERT_TRUE(v->isScrolling());
    frames(5);
    const float early = v->getContentOffset().x;
    EXPECT_LT(early, released);
    // Ten seconds, ample for the fling to run out. Where it stops is left open; it must be further
    // on than before and within the range.
    frames(600);
    EXPECT_FALSE(v->isScrolling());
    EXPECT_LT(v->getContentOffset().x, early);
    EXPECT_GE(v->getContentOffset().x, -1720);

    // A finger that rests before it lifts does not fling.
    fingers.began(0, {600, 300});
    fingers.moved(0, {560, 300});
    // The pause lets the speed of the move before it lapse.
    frames(10);
    fingers.ended(0, {560, 300});
    EXPECT_FALSE(v->isScrolling());
}

TEST_F(ScrollViewTest, AFlingIntoAnEndStopsThere) {
    ScrollView* v = addView({1280, 720}, {3000, 720}, ScrollDirection::Horizontal, false);
    // 20 away from the end at -1720: the drag takes 15 and leaves 5 for the fling.
    v->setContentOffset({-1700, 0});
    fingers.began(0, {600, 300});
    frames(1);
    fingers.moved(0, {585, 300});
    fingers.ended(0, {585, 300});
    frames(120);
    EXPECT_FALSE(v->isScrolling());
    EXPECT_EQ(v->getContentOffset(), Vec2(-1720, 0));
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterItsDurationThroughIntermediateSteps) {
    ScrollView* v = addView({1280, 720}, {3000, 720}, ScrollDirection::Horizontal, false);
    v->setContentOffsetInDuration({-1000, 0}, 0.5f);
    // The call itself moves nothing; the first step comes with a frame.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    frames(15);  // 0.25 s
    const float midway = v->getContentOffset().x;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -1000);
    // 35 frames in all, about 0.58 s, go past the duration of 0.5 s.
    frames(20);
    EXPECT_EQ(v->getContentOffset(), Vec2(-1000, 0));
    EXPECT_FALSE(v->isScrolling());
    EXPECT_EQ(delegate.offsets.back(), Vec2(-1000, 0));
    // The steps on the way are reported too, not just the arrival.
    EXPECT_GT(delegate.offsets.size(), 3u);

    // Animated targets are clamped too, and a touch stops the animation where it is.
    v->setContentOffset({500, 0}, true);
    frames(2);
    fingers.began(0, {600, 300});
    // Read after the touch, two frames into the way back from -1000, so any later movement would
    // show as a difference.
    const Vec2 held = v->getContentOffset();
    frames(20);
    EXPECT_EQ(v->getContentOffset(), held);
    fingers.ended(0, {600, 300});
}

// A delegate that pins the offset from inside its own callback, as lists that forbid bouncing do.
struct PinningDelegate : engine::ScrollViewDelegate {
    int calls = 0;
    void scrollViewDidScroll(ScrollView* view) override {
        ++calls;
        const Vec2 o = view->getContentOffset();
        // Setting the offset calls back into this method before the outer call returns. The nested
        // call finds y at 0, and the strict comparison ends the recursion there.
        if (o.y > 0) view->setContentOffset({0, 0});
    }
};

TEST_F(ScrollViewTest, ADelegateMaySetTheOffsetFromItsCallback) {
    ScrollView* v = addView({300, 162}, {300, 500}, ScrollDirection::Vertical, true);
    PinningDelegate pin;
    v->setDelegate(&pin);
    // Bounce is on, so 80 is accepted and reaches the delegate as it is.
    v->setContentOffset({0, 80});
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    // One call for 80 and one, nested in it, for 0.
    EXPECT_EQ(pin.calls, 2);
}

TEST_F(ScrollViewTest, LeavingTheSceneMidGestureLeavesTheContentInRange) {
    ScrollView* v = addView({300, 162}, {300, 500}, ScrollDirection::Vertical, true);
    // The view is examined after it has left the scene, so the test needs a reference of its own.
    v->retain();
    fingers.began(0, {150, 100});
    fingers.moved(0, {150, 200});
    // The content is pulled past its bottom end, a place it may hold only during the gesture.
    EXPECT_GT(v->getContentOffset().y, 0);
    v->removeFromParent();
    EXPECT_FALSE(v->isTouching());
    // Out of the scene no frames would carry a spring back, so the offset returns to the end at
    // once.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    // The finger lifts after the view has gone; the reference is held until this has been handled.
    fingers.ended(0, {150, 200});
    v->release();
}

}  // namespace

TEST_F(ScrollViewTest, AViewPutBackAfterACleanupScrollsAgain) {
    ScrollView* v = addView({1280, 720}, {3000, 720}, ScrollDirection::Horizontal, false);
    v->retain();
    // Passing true asks for a cleanup as well, which stops a node's actions and scheduled calls.
    // Scrolling has to work again once the view is back in the scene.
    v->removeFromParent(true);
    scene->addChild(v);
    // Released after the scene has taken the view again; released earlier, it could have been
    // destroyed in between.
    v->release();
    fingers.began(0, {600, 300});
    fingers.moved(0, {500, 300});
    fingers.ended(0, {500, 300});
    EXPECT_LT(v->getContentOffset().x, 0.0f);
}

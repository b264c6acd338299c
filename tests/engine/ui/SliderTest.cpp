/*
 * Drives a Slider with scripted fingers and checks its value, its ball and the events it sends.
 * addSlider builds the slider from plain nodes, puts it into the running scene and installs a
 * callback that appends to events and values, so a test acts first and reads the two lists
 * afterwards. The lists and the ball pointer live in the fixture, which gtest makes anew for each
 * test. Fingers work in scene points: with the maximum at 100, 2 points along the bar make one
 * percent.
 */
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Slider;
using engine::SliderEventType;
using engine::Vec2;

Node* part(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

class SliderTest : public test_support::UiTest {
protected:
    // A 200 x 20 bar centred at (300, 300): x 200..400 is 0..max. The ball is 20 x 30.
    Slider* addSlider(Node* disabledBall = nullptr) {
        ball = part(20, 30);
        Slider* s = Slider::create(part(200, 20), part(200, 20), ball, nullptr, disabledBall);
        s->setPosition(300, 300);
        // The callback reads the slider member, which is set only further down, so nothing before
        // that assignment may send an event: getPercent would be called on null.
        s->setEventCallback([this](engine::Ref* sender, SliderEventType type) {
            EXPECT_EQ(sender, slider);
            events.push_back(type);
            values.push_back(slider->getPercent());
        });
        scene->addChild(s);
        slider = s;
        return s;
    }
    Slider* slider = nullptr;
    Node* ball = nullptr;
    std::vector<SliderEventType> events;
    std::vector<int> values;
};

TEST_F(SliderTest, ValuesAreClampedToZeroAndTheMaximumWithoutCallbacks) {
    addSlider();
    EXPECT_EQ(slider->getMaxPercent(), 100);
    struct Case {
        int max, set, expected;
    };
    // A zero or negative maximum leaves 0 as the one possible value, yet getMaxPercent gives back
    // -3 just as it was set.
    const Case cases[] = {
        {100, 150, 100}, {100, -5, 0}, {100, 42, 42}, {9, 10, 9}, {0, 5, 0}, {-3, 5, 0},
    };
    for (const Case& c : cases) {
        slider->setMaxPercent(c.max);
        slider->setPercent(c.set);
        EXPECT_EQ(slider->getPercent(), c.expected) << c.max << " " << c.set;
        EXPECT_EQ(slider->getMaxPercent(), c.max);
    }
    // A smaller maximum pulls the value down.
    slider->setMaxPercent(100);
    slider->setPercent(80);
    slider->setMaxPercent(30);
    EXPECT_EQ(slider->getPercent(), 30);
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderTest, TheBallStandsAtTheValueAlongTheBar) {
    addSlider();
    slider->setPercent(25);
    // The box is in the slider's own space, where the bar starts at x 0: a quarter of 200 is 50,
    // and half the bar's height of 20 is 10.
    EXPECT_EQ(ball->getBoundingBox().getMidX(), 50);
    EXPECT_EQ(ball->getBoundingBox().getMidY(), 10);
    slider->setMaxPercent(4);
    slider->setPercent(3);
    EXPECT_EQ(ball->getBoundingBox().getMidX(), 150);
}

TEST_F(SliderTest, TappingTheBarMovesTheValueThere) {
    addSlider();
    fingers.tap({250, 300});
    EXPECT_EQ(slider->getPercent(), 25);
    EXPECT_EQ(events, (std::vector<SliderEventType>{SliderEventType::Down, SliderEventType::PercentChanged,
                                                    SliderEventType::Up}));
    // Past the ends of the bar but on the ball's height the value stops at 0 or the maximum.
    slider->setMaxPercent(10);
    // y 312 is above the bar, which ends at 310, but within the ball's 285 to 315, so the touch
    // counts.
    fingers.began(0, {390, 312});
    fingers.moved(0, {500, 312});
    EXPECT_EQ(slider->getPercent(), 10);
    fingers.moved(0, {100, 290});
    EXPECT_EQ(slider->getPercent(), 0);
    fingers.cancelled({0});
    EXPECT_EQ(events.back(), SliderEventType::Cancel);
}

TEST_F(SliderTest, DraggingTheBallKeepsItUnderTheFinger) {
    addSlider();
    slider->setPercent(25);  // the ball's centre at x 250
    // The finger lands 4 to the right of the ball's centre and that gap is kept: at 304 the centre
    // is at 300, which is 50. Without the gap the value would be 52.
    fingers.began(0, {254, 300});
    EXPECT_EQ(slider->getPercent(), 25);  // grabbing the ball does not move it
    fingers.moved(0, {304, 300});
    EXPECT_EQ(slider->getPercent(), 50);
    fingers.moved(0, {304, 310});  // the same value: no new event
    fingers.ended(0, {304, 310});
    EXPECT_EQ(events, (std::vector<SliderEventType>{SliderEventType::Down, SliderEventType::PercentChanged,
                                                    SliderEventType::Up}));
    // values runs parallel to events, so index 1 is what the callback read at PercentChanged: the
    // new value is in place before the event goes out.
    EXPECT_EQ(values[1], 50);
}

TEST_F(SliderTest, TouchesAwayFromTheBarAndOnADisabledSliderDoNothing) {
    Node* grey = part(20, 30);
    addSlider(grey);
    fingers.tap({250, 330});  // above the ball's height
    fingers.tap({150, 300});  // left of the bar
    EXPECT_TRUE(events.empty());

    slider->setEnabled(false);
    EXPECT_TRUE(grey->isVisible());
    EXPECT_FALSE(ball->isVisible());
    fingers.drag({210, 300}, {390, 300});
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_TRUE(events.empty());

    slider->setEnabled(true);
    EXPECT_TRUE(ball->isVisible());
    fingers.tap({300, 300});
    EXPECT_EQ(slider->getPercent(), 50);
}

TEST_F(SliderTest, DisablingDuringADragCancelsIt) {
    addSlider();
    fingers.began(0, {250, 300});
    // The press has already set 25. Following the move to 350 would give 75, and an Up at the end
    // would replace Cancel as the last event.
    slider->setEnabled(false);
    fingers.moved(0, {350, 300});
    fingers.ended(0, {350, 300});
    EXPECT_EQ(slider->getPercent(), 25);
    EXPECT_EQ(events.back(), SliderEventType::Cancel);
}

TEST_F(SliderTest, MissingPartsOrPicturesGiveNoSlider) {
    EXPECT_EQ(Slider::create(nullptr, nullptr, part(10, 10)), nullptr);
    EXPECT_EQ(Slider::create(part(10, 10), nullptr, nullptr), nullptr);
    EXPECT_EQ(Slider::createFromFiles("no/such/bar.png", "no/such/ball.png", "", "", ""), nullptr);
}

}  // namespace

// Removal for good drops the touch listener; a widget put back into a scene takes touches again.
TEST_F(SliderTest, ASliderPutBackAfterACleanupTakesTouchesAgain) {
    addSlider();
    // The extra reference keeps the slider alive while it has no parent. It is given back only
    // after the scene holds the slider again.
    slider->retain();
    slider->removeFromParent(true);
    scene->addChild(slider);
    slider->release();
    fingers.tap({250, 300});
    EXPECT_EQ(slider->getPercent(), 25);
}

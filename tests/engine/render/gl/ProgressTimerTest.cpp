/*
 * Checks a progress timer by its pixels: a white picture is drawn over the fixture's black frame,
 * and points inside and outside the expected part are read back. One timer goes through several
 * settings per test, so a setting stays in force until it is changed. The bar and radial shapes
 * are tested directly, then actions move the percentage as frames step the clock.
 */
#include "engine/render/ProgressTimer.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/core/ProgressActions.h"

namespace engine {
namespace {

class ProgressTimerTest : public test_support::RenderTest {
protected:
    // A white 40 x 40 timer with its bottom-left corner at (20, 20).
    ProgressTimer* timer() {
        Sprite* sprite = Sprite::create(test_support::solidPicture("bar.png", 40, 40, {255, 255, 255, 255}));
        ProgressTimer* t = ProgressTimer::create(sprite);
        t->setAnchorPoint(Vec2(0, 0));
        t->setPosition(20, 20);
        scene->addChild(t);
        return t;
    }
    // Just pure opaque white counts as lit, so a blended edge pixel reads as unlit; the points
    // tested therefore keep clear of the expected edges.
    bool lit(const Image& image, int x, int y) { return at(image, x, y) == 0xFFFFFFFFu; }
};

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongItsChangeRate) {
    ProgressTimer* t = timer();
    t->setType(ProgressTimer::Type::Bar);
    t->setMidpoint(Vec2(0, 0));
    t->setBarChangeRate(Vec2(1, 0));
    t->setPercentage(25);  // x 20..30, full height
    Image image = frame();
    EXPECT_TRUE(lit(image, 25, 55));
    EXPECT_FALSE(lit(image, 35, 40));

    t->setReverseDirection(true);  // from the right edge instead
    image = frame();
    EXPECT_TRUE(lit(image, 55, 40));
    EXPECT_FALSE(lit(image, 25, 40));

    t->setReverseDirection(false);
    t->setMidpoint(Vec2(0.5f, 0.5f));
    // The percentage scales the length along both axes, not the area: 50 gives 20 of 40 pixels
    // each way, a quarter of the picture.
    t->setBarChangeRate(Vec2(1, 1));
    t->setPercentage(50);  // centred square of 20 x 20: 30..50
    image = frame();
    EXPECT_TRUE(lit(image, 40, 40));
    EXPECT_TRUE(lit(image, 32, 48));
    EXPECT_FALSE(lit(image, 25, 40));
    EXPECT_FALSE(lit(image, 40, 55));

    t->setPercentage(150);
    EXPECT_EQ(t->getPercentage(), 100);
    t->setPercentage(-5);
    EXPECT_EQ(t->getPercentage(), 0);
    image = frame();
    EXPECT_FALSE(lit(image, 40, 40));
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelve) {
    ProgressTimer* t = timer();
    t->setType(ProgressTimer::Type::Radial);
    t->setPercentage(25);  // the top-right quarter
    Image image = frame();
    EXPECT_TRUE(lit(image, 50, 50));
    EXPECT_FALSE(lit(image, 30, 50));
    EXPECT_FALSE(lit(image, 50, 30));
    EXPECT_FALSE(lit(image, 30, 30));

    // 62.5% of 360 degrees is 225, so the sweep ends on the diagonal to the bottom-left corner.
    // From the centre (40, 40), point (30, 23) lies at about 210 degrees and is lit, while (23,
    // 32) lies at about 245 and is not.
    t->setPercentage(62.5f);  // three quarters and a half: the bottom-left's lower half as well
    image = frame();
    EXPECT_TRUE(lit(image, 50, 30));
    EXPECT_TRUE(lit(image, 30, 23));
    EXPECT_FALSE(lit(image, 23, 32));
    EXPECT_FALSE(lit(image, 30, 50));

    t->setReverseDirection(true);
    t->setPercentage(25);  // the top-left quarter
    image = frame();
    EXPECT_TRUE(lit(image, 30, 50));
    EXPECT_FALSE(lit(image, 50, 50));

    t->setPercentage(100);
    image = frame();
    // The full sweep must fill the square out to its corners, not just a circle inside it.
    for (auto [x, y] : {std::pair{22, 22}, {57, 22}, {22, 57}, {57, 57}})
        EXPECT_TRUE(lit(image, x, y)) << x << "," << y;
}

TEST_F(ProgressTimerTest, ProgressActionsDriveThePercentage) {
    ProgressTimer* t = timer();
    t->setType(ProgressTimer::Type::Bar);
    t->setBarChangeRate(Vec2(1, 0));
    t->setMidpoint(Vec2(0, 0));
    t->runAction(ProgressFromTo::create(1.0f, 0, 100));
    frame(0.5f);
    EXPECT_NEAR(t->getPercentage(), 50, 1);
    // 0.5 + 0.6 seconds overruns the one-second action, which must stop at exactly 100.
    Image image = frame(0.6f);
    EXPECT_EQ(t->getPercentage(), 100);
    EXPECT_TRUE(lit(image, 58, 40));
    t->runAction(ProgressTo::create(0.5f, 20));
    frame(1.0f);
    EXPECT_NEAR(t->getPercentage(), 20, 0.01);
}

}  // namespace
}  // namespace engine

/*
 * Runs ParabolaTo actions on a node in a live scene and checks where the node is after hand-fed
 * frames. The fixture starts the shared Director with a scene, and step() advances its main loop
 * by a chosen time, so no real clock is involved. Speeds are checked on the action itself,
 * positions on the node that runs it.
 */
#include <gtest/gtest.h>

#include "base/ParabolaTo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

using engine::Vec2;

class ParabolaToTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        node = engine::Node::create();
        // Not the start point of any throw below, so finding the node on a start point proves that
        // the action moved it there.
        node->setPosition(-50, -50);
        scene->addChild(node);
    }
    void TearDown() override {
        // The Director goes first, then the pool is drained, so that objects left over from one
        // test do not reach the next.
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }
    static void step(float dt) { engine::Director::getInstance()->mainLoop(dt); }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

TEST_F(ParabolaToTest, ThrowsAlongTheCurveFromTheStartToTheEnd) {
    struct Case {
        Vec2 start, end, middle;
        float vx, vy;
    };
    // Vertical speed is rise / time - gravity * time / 2. In the second case that is -100 + 1250 =
    // 1150, and halfway the height is 100 + 1150 * 0.5 - 1250 * 0.25 = 362.5.
    const Case cases[] = {
        {{0, 0}, {300, 0}, {150, 312.5f}, 300, 1250},
        {{0, 100}, {200, 0}, {100, 362.5f}, 200, 1150},
        {{0, 0}, {0, 100}, {0, 362.5f}, 0, 1350},
        // Leftwards: the same speed, mirrored.
        {{300, 0}, {0, 0}, {150, 312.5f}, 300, 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " -> " << c.end.x << "," << c.end.y);
        ParabolaTo* throwing = ParabolaTo::create(1.0f, c.start, c.end, -2500.0f);
        ASSERT_NE(throwing, nullptr);
        EXPECT_FLOAT_EQ(throwing->getHorizontalSpeed(), c.vx);
        EXPECT_FLOAT_EQ(throwing->getVerticalSpeed(), c.vy);
        node->runAction(throwing);
        EXPECT_EQ(node->getPosition(), c.start);  // put on the start point at once
        step(0.5f);
        EXPECT_NEAR(node->getPositionX(), c.middle.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.middle.y, 1e-3);
        step(0.5f);
        EXPECT_NEAR(node->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.end.y, 1e-3);
        // The finished action must be gone, or it would still be moving the node when the next
        // case starts its own.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ParabolaToTest, ZeroDurationAndNonNegativeGravityStillEndOnTheEndPoint) {
    ParabolaTo* instant = ParabolaTo::create(0.0f, Vec2(0, 0), Vec2(-40, 30), -2500.0f);
    ASSERT_NE(instant, nullptr);
    node->runAction(instant);
    step(0.016f);
    EXPECT_EQ(node->getPosition(), Vec2(-40, 30));

    // Without gravity the path is a straight line. With 800 upwards the throw has to start
    // downwards, at 50 - 400 = -350, to arrive at height 50.
    for (float gravity : {0.0f, 800.0f}) {
        SCOPED_TRACE(gravity);
        node->runAction(ParabolaTo::create(1.0f, Vec2(0, 0), Vec2(100, 50), gravity));
        step(1.0f);
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    }
    EXPECT_EQ(ParabolaTo::create(-1.0f, Vec2(), Vec2(), -2500.0f), nullptr);
}

TEST_F(ParabolaToTest, CloneKeepsTheParametersAndThereIsNoReverse) {
    // Over two seconds the speeds are 100 / 2 = 50 across and 1000 * 2 / 2 = 1000 up.
    ParabolaTo* original = ParabolaTo::create(2.0f, Vec2(10, 20), Vec2(110, 20), -1000.0f);
    EXPECT_EQ(original->reverse(), nullptr);
    ParabolaTo* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getDuration(), 2.0f);
    EXPECT_EQ(copy->getHorizontalSpeed(), original->getHorizontalSpeed());
    EXPECT_EQ(copy->getVerticalSpeed(), original->getVerticalSpeed());
    node->runAction(copy);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    step(2.0f);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3);
}

}  // namespace

/*
 * Checks that a parallax node places a child at its own position times the child's ratio plus the
 * child's offset, while children added without a ratio move along as usual. Results are read in
 * world space, because the node's own movement is part of them.
 */
#include "engine/ui/ParallaxNode.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

using engine::Node;
using engine::ParallaxNode;
using engine::Vec2;

class ParallaxNodeTest : public test_support::UiTest {};

TEST_F(ParallaxNodeTest, ChildrenStandAtPositionTimesRatioPlusOffset) {
    ParallaxNode* parallax = ParallaxNode::create();
    scene->addChild(parallax);
    Node* far = Node::create();
    Node* middle = Node::create();
    Node* near = Node::create();
    parallax->addChild(far, 0, {0.3f, 1.0f}, {-860, 0});
    parallax->addChild(middle, 3, {0.8f, 1.0f}, {-860, 0});
    parallax->addChild(near, 4, {1.0f, 1.0f}, {-860, 0});

    struct Case {
        Vec2 position;
        Vec2 far, middle, near;
    };
    // For the far child at x -500: -500 * 0.3 - 860 = -1010. With a ratio of 1 in y, the 20 passes
    // through whole.
    const Case cases[] = {
        {{0, 0}, {-860, 0}, {-860, 0}, {-860, 0}},
        {{100, 0}, {-830, 0}, {-780, 0}, {-760, 0}},
        {{-500, 20}, {-1010, 20}, {-1260, 20}, {-1360, 20}},
    };
    for (const Case& c : cases) {
        parallax->setPosition(c.position);
        EXPECT_TRUE(far->convertToWorldSpace({0, 0}).nearlyEquals(c.far, 1e-3f)) << c.position.x;
        EXPECT_TRUE(middle->convertToWorldSpace({0, 0}).nearlyEquals(c.middle, 1e-3f)) << c.position.x;
        EXPECT_TRUE(near->convertToWorldSpace({0, 0}).nearlyEquals(c.near, 1e-3f)) << c.position.x;
    }
    EXPECT_EQ(near->getLocalZOrder(), 4);
}

TEST_F(ParallaxNodeTest, PlainChildrenFollowTheNodeAndRemovedOnesAreLeftAlone) {
    ParallaxNode* parallax = ParallaxNode::create();
    scene->addChild(parallax);
    Node* plain = Node::create();
    plain->setPosition(10, 20);
    parallax->addChild(plain);
    Node* slow = Node::create();
    parallax->addChild(slow, 1, {0.5f, 0.5f}, {0, 0});
    parallax->setPosition(100, 100);
    // No ratio was given, so the full movement is added: 10 + 100 and 20 + 100.
    EXPECT_EQ(plain->convertToWorldSpace({0, 0}), Vec2(110, 120));
    EXPECT_EQ(slow->convertToWorldSpace({0, 0}), Vec2(50, 50));

    // Keeps the node alive after its parent lets go of it; the release at the end pairs with this.
    slow->retain();
    slow->removeFromParent();
    const Vec2 left = slow->getPosition();
    parallax->setPosition(300, 300);
    EXPECT_EQ(slow->getPosition(), left);
    EXPECT_FALSE(parallax->getChildParallax(slow, nullptr, nullptr));
    // Added again with a new ratio, the new one counts.
    parallax->addChild(slow, 1, {0.0f, 0.0f}, {5, 5});
    // A ratio of 0 pins the child to its offset although the parallax stands at (300, 300); the
    // old ratio of 0.5 would give 150.
    EXPECT_EQ(slow->convertToWorldSpace({0, 0}), Vec2(5, 5));
    slow->release();
}

}  // namespace

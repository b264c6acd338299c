/*
 * Checks node geometry and the values nodes inherit from their ancestors: bounding boxes, space
 * conversions, transforms, displayed opacity and colour, and the area that layers and scenes fill.
 * A test builds a small tree, sets properties and compares the getters with numbers worked out by
 * hand. Several tests read, change and read again, so that a value kept from before the change
 * would show. Nodes are held by the autorelease pool, and a test releases only what it has
 * retained itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using test_support::EngineTest;

// Absolute tolerance, wide enough for expected values typed with four decimals, such as 70.7107.
constexpr float kTol = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
}

// Compares field by field, so a failure names the coordinate or side that is off.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kTol);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kTol);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTol);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTol);
}

struct BoxCase {
    const char* what;
    Vec2 anchor;
    // When set, the position gives the bottom-left corner: the centred node then starts at (200,
    // 300) instead of (150, 275).
    bool ignoreAnchor;
    // Rotation is in degrees and positive is clockwise, so 90 and -270 give the same box.
    float scaleX, scaleY, rotation;
    Rect box;
};

TEST_F(EngineTest, BoundingBoxInParentSpace) {
    // A 100 x 50 node at (200, 300).
    const BoxCase cases[] = {
        {"bottom-left anchor", {0, 0}, false, 1, 1, 0, {200, 300, 100, 50}},
        {"centred anchor", {0.5f, 0.5f}, false, 1, 1, 0, {150, 275, 100, 50}},
        {"centred, anchor ignored", {0.5f, 0.5f}, true, 1, 1, 0, {200, 300, 100, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, false, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
        {"mirrored in x", {0, 0}, false, -1, 1, 0, {100, 300, 100, 50}},
        {"quarter turn clockwise", {0, 0}, false, 1, 1, 90, {200, 200, 50, 100}},
        {"half turn about the centre", {0.5f, 0.5f}, false, 1, 1, 180, {150, 275, 100, 50}},
        {"three quarters counter-clockwise", {0, 0}, false, 1, 1, -270, {200, 200, 50, 100}},
        {"eighth turn", {0, 0}, false, 1, 1, 45, {200, 300 - 70.7107f, 106.066f, 106.066f}},
    };
    // Two rows traced. Scaled by (2, 0.5) the node is 200 x 25, and half of that on each side of
    // (200, 300) starts the box at (100, 287.5). Turned by 45 degrees, the far end of the long
    // side drops by 100 * 0.7071 = 70.7107, and the box measures (100 + 50) * 0.7071 = 106.066
    // both ways.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setPosition(200, 300);
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectNear(node->getBoundingBox(), c.box);
    }
    // Quarter turns are exact.
    Node* turned = Node::create();
    turned->setContentSize(Size(100, 50));
    turned->setRotation(90);
    // Compared without a tolerance: a cosine of 90 degrees that came out as a tiny value instead
    // of zero would fail here.
    EXPECT_EQ(turned->getBoundingBox(), Rect(0, -100, 50, 100));
}

TEST_F(EngineTest, SpaceConversionsUnderScaleAndRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2.0f);
    // With the scale of 2, parent-local (x, y) lands at world (100 + 2y, 100 - 2x).
    parent->setRotation(90);  // clockwise: local +x points down in the world
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    parent->addChild(child);

    // The child's anchor sits at parent-local (10, 0): 20 world units below the parent.
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(100, 80));
    // Without AR, points count from the child's bottom-left corner, so the anchor of the 10 x 10
    // child is (5, 5) here and (0, 0) in the AR variants.
    expectNear(child->convertToWorldSpace(Vec2(5, 5)), Vec2(100, 80));
    expectNear(child->convertToNodeSpace(Vec2(100, 80)), Vec2(5, 5));
    expectNear(child->convertToNodeSpaceAR(Vec2(100, 80)), Vec2(0, 0));
    // Round trips.
    const Vec2 world(37, -12);
    expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world);
    expectNear(parent->convertToNodeSpace(Vec2(100, 80)), Vec2(10, 0));
}

TEST_F(EngineTest, TransformFollowsChanges) {
    Node* node = Node::create();
    node->setPosition(10, 20);
    // Reading the transform before the next setter matters: a cached matrix that the setter failed
    // to invalidate would show in the next check.
    expectNear(node->getNodeToParentTransform().apply(Vec2(0, 0)), Vec2(10, 20));
    node->setScaleX(3.0f);
    expectNear(node->getNodeToParentTransform().apply(Vec2(1, 1)), Vec2(13, 21));
    // With different scales per axis, getScale() reports the x scale.
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
    node->setPositionY(0);
    expectNear(node->getNodeToParentTransform().apply(Vec2(1, 1)), Vec2(13, 1));
    // The inverse has to follow the same changes: (13 - 10) / 3 = 1 and 1 - 0 = 1.
    expectNear(node->getParentToNodeTransform().apply(Vec2(13, 1)), Vec2(1, 1));
}

TEST_F(EngineTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    leaf->setOpacity(200);
    root->setOpacity(127);
    EXPECT_EQ(mid->getDisplayedOpacity(), 255);  // no cascading yet

    root->setCascadeOpacityEnabled(true);
    mid->setCascadeOpacityEnabled(true);
    EXPECT_EQ(mid->getDisplayedOpacity(), 127);
    // Integer division: 25400 / 255 is cut down to 99.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 127 * 200 / 255);
    // Cascading changes the displayed value only; the node's own opacity stays as set, which is
    // what lets it come back to 200 after the root has been at 0.
    EXPECT_EQ(leaf->getOpacity(), 200);

    root->setOpacity(0);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 0);
    root->setOpacity(255);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);

    // A node added under a cascading parent takes the faded value; one taken away gets its own back.
    root->setOpacity(102);
    Node* late = Node::create();
    mid->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 102);
    late->retain();
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
    late->release();

    root->setCascadeColorEnabled(true);
    root->setColor(engine::Color3B(255, 128, 0));
    mid->setColor(engine::Color3B(128, 255, 255));
    // Each channel is multiplied and divided by 255: 128 * 255 / 255 = 128, 255 * 128 / 255 = 128
    // and 255 * 0 / 255 = 0.
    EXPECT_EQ(mid->getDisplayedColor(), engine::Color3B(128, 128, 0));
    EXPECT_EQ(leaf->getDisplayedColor(), engine::Color3B::WHITE);  // mid does not cascade colour
    // Switching the cascade off has to refresh the children at once, with no further setColor
    // call.
    root->setCascadeColorEnabled(false);
    EXPECT_EQ(mid->getDisplayedColor(), engine::Color3B(128, 255, 255));
}

TEST_F(EngineTest, LayersAndScenesFillTheVisibleAreaFromTheirCorner) {
    director()->setWindowSize(engine::Size(2960, 1440));
    // Window and design differ by a factor of 2 on both axes, so NoBorder crops nothing and the
    // visible area is the whole 1480 x 720.
    director()->setDesignResolutionSize(1480, 720, engine::ResolutionPolicy::NoBorder);
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(1480, 720));
    layer->setPosition(10, 0);
    layer->setScale(0.5f);  // about the centre
    // Halving about the centre (740, 360) moves the corner to (370, 180), and the position then
    // adds 10 to x.
    expectNear(layer->getBoundingBox(), engine::Rect(10 + 370, 180, 740, 360));
    EXPECT_EQ(engine::Scene::create()->getBoundingBox(), engine::Rect(0, 0, 1480, 720));
}

}  // namespace

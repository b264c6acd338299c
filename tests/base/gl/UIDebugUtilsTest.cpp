/*
 * Checks the debug marks that UIDebugUtils puts on a node, both as children found by tag and as
 * pixels in a rendered frame. A helper builds the same target for each test: a node away from the
 * origin, with a small grey child that shows whether a mark lies behind or in front. The filled
 * mark has to stay behind that child and the outline shapes above it.
 */
#include <gtest/gtest.h>

#include "GameGLTest.h"
#include "base/UIDebugUtils.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"

namespace {

using engine::Color4B;
using engine::Color4F;
using engine::Node;
using engine::Vec2;

class UIDebugUtilsTest : public test_support::GameGLTest {
protected:
    // A node of 60 x 40 at (20, 30) with a grey child that the marks must sit behind or above.
    Node* addTarget() {
        Node* node = Node::create();
        node->setContentSize(engine::Size(60, 40));
        node->setPosition(Vec2(20, 30));
        scene->addChild(node);
        engine::LayerColor* child = engine::LayerColor::create(Color4B(128, 128, 128, 255), 10, 10);
        child->setPosition(Vec2(40, 10));
        node->addChild(child);
        return node;
    }
    static bool isRed(uint32_t rgba) { return rgba == 0xFF0000FF; }
    // A one-unit line lies on a pixel edge: either neighbour may hold it.
    static bool inkedNear(const engine::Image& image, int x, int y) {
        // Searches the 3 x 3 block around the point, so a line that lands one pixel to either side
        // still counts.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isRed(at(image, x + dx, y + dy))) return true;
        return false;
    }
    static bool isBlack(uint32_t rgba) { return rgba == 0x000000FF; }
};

TEST_F(UIDebugUtilsTest, MarkNodeFillsTheContentBehindTheChildren) {
    Node* node = addTarget();
    UIDebugUtils::markNode(node, Color4B(255, 0, 0, 255));
    Node* layer = node->getChildByTag(UIDebugUtils::LAYER_TAG);
    ASSERT_NE(dynamic_cast<engine::LayerColor*>(layer), nullptr);
    // A negative order draws the layer before the node's ordinary children.
    EXPECT_EQ(layer->getLocalZOrder(), -1);
    EXPECT_EQ(layer->getContentSize(), node->getContentSize());
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));

    const engine::Image image = frame();
    // The samples sit just inside two opposite corners of the node, and the black ones just
    // outside them.
    EXPECT_TRUE(isRed(at(image, 21, 31)));
    EXPECT_TRUE(isRed(at(image, 78, 68)));
    EXPECT_TRUE(isBlack(at(image, 19, 31)));
    EXPECT_TRUE(isBlack(at(image, 81, 71)));
    EXPECT_EQ(at(image, 65, 45), 0x808080FFu);  // the child stays in front
}

TEST_F(UIDebugUtilsTest, ShapesAreDrawnOverTheChildrenInNodeCoordinates) {
    struct Case {
        const char* name;
        void (*mark)(Node*);
        Vec2 inked[2];  // node coordinates
        Vec2 clear[2];
    };  // the dot and the square sit over the grey child
    // Static, so the lambdas below can use it without a capture; with a capture they would not
    // convert to plain function pointers.
    static const Color4F kRed(1, 0, 0, 1);
    // The dot has radius 4, so a point 3 away is inked and one 5 away is clear. The square has
    // side 20 around (45, 15), which puts its left edge at 35 and its top at 25, with the middle
    // unfilled. The rectangle runs from (5, 5) to (55, 35), so (57, 20) is just outside.
    const Case cases[] = {
        {"dot",
         [](Node* n) { UIDebugUtils::markNodeDot(n, Vec2(45, 15), kRed, 4); },
         {Vec2(45, 15), Vec2(42, 15)},
         {Vec2(50, 15), Vec2(45, 21)}},
        {"square",
         [](Node* n) { UIDebugUtils::markNodeSquare(n, Vec2(45, 15), kRed, 20); },
         {Vec2(35, 15), Vec2(45, 25)},
         {Vec2(45, 15), Vec2(32, 15)}},
        {"rect",
         [](Node* n) { UIDebugUtils::markNodeRect(n, engine::Rect(5, 5, 50, 30), kRed); },
         {Vec2(5, 20), Vec2(30, 35)},
         {Vec2(30, 20), Vec2(57, 20)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addTarget();
        c.mark(node);
        Node* draw = node->getChildByTag(UIDebugUtils::DRAW_TAG);
        ASSERT_NE(dynamic_cast<engine::DrawNode*>(draw), nullptr);
        // The high order keeps the shapes above ordinary children such as the grey one.
        EXPECT_EQ(draw->getLocalZOrder(), 30000);

        const engine::Image image = frame();
        for (const Vec2& p : c.inked) {
            // Adding (20, 30), the node's position, turns node coordinates into world coordinates.
            EXPECT_TRUE(inkedNear(image, static_cast<int>(p.x) + 20, static_cast<int>(p.y) + 30)) << p.x << "," << p.y;
        }
        for (const Vec2& p : c.clear) {
            // Clear points are read exactly, without the search around them, as a nearby line
            // could otherwise fail the check.
            EXPECT_FALSE(isRed(at(image, static_cast<int>(p.x) + 20, static_cast<int>(p.y) + 30))) << p.x << "," << p.y;
        }
        // Removes the target with its marks, so the next shape is drawn into a scene without this
        // one.
        node->removeFromParent();
    }
}

}  // namespace

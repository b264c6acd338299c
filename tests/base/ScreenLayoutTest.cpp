/*
 * Checks the screen metrics and the placement helpers that depend on node geometry. The Screen
 * tests derive design size and background scale from a view size. The layout tests place nodes
 * with different anchors and scales, then compare points on the resulting bounding boxes, so they
 * hold for what is drawn and not just for the position value. Siblings are compared in their
 * common parent's space, and children against their parent's unscaled content size. The last test
 * covers shrinking a node to a width or height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LayoutUtil.h"
#include "base/Screen.h"
#include "base/UIHelper.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

// Input size, the design size expected from it, and the scales relative to 1280 x 720.
struct ScreenCase {
    float width, height;
    float designW, designH;
    float fitX, fitY;
    bool stretches;  // fitScreen changes the scale
};

TEST(ScreenTest, MetricsAndFitScreenByViewSize) {
    // The design area keeps at least 1280 x 720 and grows along the axis with room to spare. For
    // 2340 x 1080 the height is 720 and the width 2340 * 720 / 1080 = 1560, so fitX is 1560 / 1280
    // = 1.21875. For 1024 x 768 the width is 1280 and the height 960, so fitY is 960 / 720.
    const std::vector<ScreenCase> cases = {
        {1920, 1080, 1280, 720, 1.0f, 1.0f, true},  // exactly 16:9 still applies
        {2340, 1080, 1560, 720, 1.21875f, 1.0f, true},   {2960, 1440, 1480, 720, 1.15625f, 1.0f, true},
        {1024, 768, 1280, 960, 1.0f, 1.3333334f, false}, {800, 480, 1280, 768, 1.0f, 1.0666667f, false},
        {720, 1280, 1280, 720, 1.0f, 1.0f, true},  // portrait sizes become landscape
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // init also makes the result the current screen, so each case replaces the one before it.
        const Screen* screen = Screen::init(c.width, c.height);
        ASSERT_EQ(screen, Screen::getCurrentScreen());
        EXPECT_FLOAT_EQ(screen->getScaledDesignedWidth(), c.designW);
        EXPECT_FLOAT_EQ(screen->getScaledDesignedHeight(), c.designH);
        EXPECT_FLOAT_EQ(screen->getFitScreenScaleX(), c.fitX);
        EXPECT_FLOAT_EQ(screen->getFitScreenScaleY(), c.fitY);
        EXPECT_FLOAT_EQ(screen->getScreenWidth(), std::max(c.width, c.height));
        EXPECT_FLOAT_EQ(screen->getScreenHeight(), std::min(c.width, c.height));

        engine::Director::getInstance()->setWindowSize(Size(c.width, c.height));
        RefPtr<Node> background = Node::create();
        // A scale that no case expects from the screen, so an untouched background can be told
        // from one set to 1. Views narrower than 16:9 must keep it.
        background->setScale(3.0f);
        LayoutUtil::fitScreen(background.get());
        EXPECT_FLOAT_EQ(background->getScaleX(), c.stretches ? c.fitX : 3.0f);
        EXPECT_FLOAT_EQ(background->getScaleY(), c.stretches ? c.fitY : 3.0f);
        // The Director is shared, so it is dropped to let the next case begin with a new one and
        // its own window size.
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }
}

TEST(ScreenTest, PortraitFlagSwapsTheAxes) {
    // With the flag false the short side becomes the width: 720 wide, and 2340 * 720 / 1080 = 1560
    // high. The height is then compared with 1280, giving 1.21875.
    const Screen portrait(2340, 1080, false);
    EXPECT_FLOAT_EQ(portrait.getScaledDesignedWidth(), 720.0f);
    EXPECT_FLOAT_EQ(portrait.getScaledDesignedHeight(), 1560.0f);
    EXPECT_FLOAT_EQ(portrait.getFitScreenScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(portrait.getFitScreenScaleY(), 1.21875f);
}

class LayoutTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
    // The point at fractions (fx, fy) of the node's box in its parent's space.
    static Vec2 boxPoint(const Node* node, float fx, float fy) {
        // The bounding box already includes the node's anchor and scale, so fractions of it name
        // the same visible point whatever the shape: (0, 0) is the lower left corner, (1, 1) the
        // upper right.
        const engine::Rect box = node->getBoundingBox();
        return Vec2(box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height);
    }
    // The caller holds the reference, so the node lives until that RefPtr goes out of scope,
    // whether or not it gets a parent.
    static RefPtr<Node> makeNode(Size size, Vec2 anchor, float scale) {
        RefPtr<Node> node = Node::create();
        node->setContentSize(size);
        node->setAnchorPoint(anchor);
        node->setScale(scale);
        return node;
    }
};

TEST_F(LayoutTest, WorkedExamples) {
    RefPtr<Node> parent = makeNode(Size(200, 100), Vec2(0, 0), 1);
    RefPtr<Node> node = makeNode(Size(40, 20), Vec2(0.5f, 0.5f), 1);
    parent->addChild(node.get());
    LayoutUtil::layoutParentCenter(node.get());
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    // Moving the anchor to the corner changes the position but not the place on screen: the centre
    // stays at (100, 50), so the corner is at (100 - 20, 50 - 10).
    node->setAnchorPoint(Vec2(0, 0));
    LayoutUtil::layoutParentCenter(node.get());
    EXPECT_EQ(node->getPosition(), Vec2(80, 40));

    RefPtr<Node> target = makeNode(Size(50, 30), Vec2(0.5f, 0.5f), 1);
    target->setPosition(100, 100);
    RefPtr<Node> beside = makeNode(Size(20, 20), Vec2(0.5f, 0.5f), 1);
    parent->addChild(target.get());
    parent->addChild(beside.get());
    // The target's right edge is at 100 + 25 = 125. A gap of 10 and half the node's width of 20
    // put the centre at 145.
    LayoutUtil::layoutRight(beside.get(), target.get(), 10, 0);
    EXPECT_EQ(beside->getPosition(), Vec2(145, 100));
}

using SiblingFn = void (*)(Node*, Node*, float, float);
using ParentFn = void (*)(Node*, float, float);

// ax and ay are fractions of the moved node's box, tx and ty of the target's box. The helper has
// to make the two points meet, apart from the offset.
struct SiblingCase {
    const char* name;
    SiblingFn fn;
    float ax, ay, tx, ty;  // node point goes onto target point
};

// One pair of fractions is enough, because the same point of the node and of the parent have to
// meet.
struct ParentCase {
    const char* name;
    ParentFn fn;
    float fx, fy;
};

// Anchors and scales of the node and of its target; the placement must hold for each.
struct Shape {
    Vec2 nodeAnchor;
    float nodeScale;
    Vec2 targetAnchor;
    float targetScale;
};

// The first shape is the plain one. The others use corner, edge and uneven anchors with scales on
// either node, so a helper that forgets one of these fails.
const std::vector<Shape> kShapes = {
    {Vec2(0.5f, 0.5f), 1.0f, Vec2(0.5f, 0.5f), 1.0f},
    {Vec2(0, 0), 2.0f, Vec2(1, 1), 1.0f},
    {Vec2(1, 0.25f), 1.0f, Vec2(0, 0), 3.0f},
    {Vec2(0.2f, 1), 0.5f, Vec2(0.75f, 0.5f), 2.0f},
};

TEST_F(LayoutTest, SiblingShortcutsMeetTheTargetAtTheirPoints) {
    // The first word of a double name is the side of the target, the second the edges that line
    // up. LeftTop stands to the left with the tops level; TopLeft stands above with the left edges
    // level.
    const std::vector<SiblingCase> cases = {
        {"Left", LayoutUtil::layoutLeft, 1, 0.5f, 0, 0.5f},
        {"Right", LayoutUtil::layoutRight, 0, 0.5f, 1, 0.5f},
        {"Top", LayoutUtil::layoutTop, 0.5f, 0, 0.5f, 1},
        {"Bottom", LayoutUtil::layoutBottom, 0.5f, 1, 0.5f, 0},
        {"Center", LayoutUtil::layoutCenter, 0.5f, 0.5f, 0.5f, 0.5f},
        {"LeftTop", LayoutUtil::layoutLeftTop, 1, 1, 0, 1},
        {"RightTop", LayoutUtil::layoutRightTop, 0, 1, 1, 1},
        {"TopLeft", LayoutUtil::layoutTopLeft, 0, 0, 0, 1},
        {"TopRight", LayoutUtil::layoutTopRight, 1, 0, 1, 1},
        {"LeftBottom", LayoutUtil::layoutLeftBottom, 1, 0, 0, 0},
        {"RightBottom", LayoutUtil::layoutRightBottom, 0, 0, 1, 0},
        {"BottomLeft", LayoutUtil::layoutBottomLeft, 0, 1, 0, 0},
        {"BottomRight", LayoutUtil::layoutBottomRight, 1, 1, 1, 0},
    };
    for (const SiblingCase& c : cases) {
        for (size_t s = 0; s < kShapes.size(); ++s) {
            SCOPED_TRACE(std::string(c.name) + " shape " + std::to_string(s));
            const Shape& shape = kShapes[s];
            RefPtr<Node> parent = makeNode(Size(500, 500), Vec2(0, 0), 4.0f);  // the parent's scale is irrelevant
            RefPtr<Node> target = makeNode(Size(60, 40), shape.targetAnchor, shape.targetScale);
            target->setPosition(210, 170);
            RefPtr<Node> node = makeNode(Size(30, 16), shape.nodeAnchor, shape.nodeScale);
            parent->addChild(target.get());
            parent->addChild(node.get());
            // The offsets differ in size and sign, so swapped or negated axes would show. For Left
            // with shape 1 the target's left middle is (150, 150), the node's right middle goes to
            // (157, 147), and its position becomes (97, 131).
            c.fn(node.get(), target.get(), 7, -3);
            const Vec2 got = boxPoint(node.get(), c.ax, c.ay);
            const Vec2 want = boxPoint(target.get(), c.tx, c.ty) + Vec2(7, -3);
            EXPECT_NEAR(got.x, want.x, 1e-3f);
            EXPECT_NEAR(got.y, want.y, 1e-3f);
        }
    }
}

TEST_F(LayoutTest, ParentShortcutsUseTheParentsContentSize) {
    const std::vector<ParentCase> cases = {
        {"Left", LayoutUtil::layoutParentLeft, 0, 0.5f},
        {"Right", LayoutUtil::layoutParentRight, 1, 0.5f},
        {"Top", LayoutUtil::layoutParentTop, 0.5f, 1},
        {"Bottom", LayoutUtil::layoutParentBottom, 0.5f, 0},
        {"Center", LayoutUtil::layoutParentCenter, 0.5f, 0.5f},
        {"LeftTop", LayoutUtil::layoutParentLeftTop, 0, 1},
        {"RightTop", LayoutUtil::layoutParentRightTop, 1, 1},
        {"LeftBottom", LayoutUtil::layoutParentLeftBottom, 0, 0},
        {"RightBottom", LayoutUtil::layoutParentRightBottom, 1, 0},
    };
    for (const ParentCase& c : cases) {
        for (size_t s = 0; s < kShapes.size(); ++s) {
            SCOPED_TRACE(std::string(c.name) + " shape " + std::to_string(s));
            const Shape& shape = kShapes[s];
            // The parent takes the target's half of the shape, so its own anchor and scale vary
            // too.
            RefPtr<Node> parent = makeNode(Size(300, 120), shape.targetAnchor, shape.targetScale);
            parent->setPosition(55, 66);  // neither the parent's place nor its scale matters
            RefPtr<Node> node = makeNode(Size(30, 16), shape.nodeAnchor, shape.nodeScale);
            parent->addChild(node.get());
            c.fn(node.get(), -12, 5);
            const Vec2 got = boxPoint(node.get(), c.fx, c.fy);
            // Expected values are in the parent's own space and use its unscaled 300 x 120.
            // RightTop, for example, gives (300 - 12, 120 + 5) = (288, 125).
            EXPECT_NEAR(got.x, c.fx * 300 - 12, 1e-3f);
            EXPECT_NEAR(got.y, c.fy * 120 + 5, 1e-3f);
        }
    }
}

TEST_F(LayoutTest, MissingParentOrTargetLeavesTheNodeWhereItIs) {
    RefPtr<Node> orphan = makeNode(Size(10, 10), Vec2(0.5f, 0.5f), 1);
    orphan->setPosition(3, 4);
    LayoutUtil::layoutParentCenter(orphan.get());
    // The offsets can be left out. Without a target there is nothing to align with, so the
    // position must not change.
    LayoutUtil::layoutRight(orphan.get(), nullptr);
    LayoutUtil::layoutParentCenter(nullptr);
    EXPECT_EQ(orphan->getPosition(), Vec2(3, 4));
}

// A caption fits its plate, an icon its row, by shrinking only, from the scale it has (labels of
// some fonts have one).
TEST_F(LayoutTest, FitWidthAndHeightShrinkAndNeverEnlarge) {
    struct Case {
        float width, maxWidth, startScale, scale;
    };
    // The drawn size is size times start scale. In the fifth case 1000 * 0.5 = 500 is too wide for
    // 232, so the scale becomes 0.5 * 232 / 500 = 0.232.
    const std::vector<Case> cases = {
        {430, 232, 1, 232.0f / 430}, {100, 232, 1, 1}, {232, 232, 1, 1},
        {100, 232, 0.5f, 0.5f},     // a font's own scale that fits is kept
        {1000, 232, 0.5f, 0.232f},  // and counts in the drawn width
        {100, 0, 0.5f, 0.5f},       // no width to fit: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " in " + std::to_string(c.maxWidth));
        RefPtr<Node> caption = makeNode(Size(c.width, 50), Vec2(0.5f, 0.5f), c.startScale);
        UIHelper::fitWidth(caption.get(), c.maxWidth);
        EXPECT_FLOAT_EQ(caption->getScaleX(), c.scale);
        // Both axes get the same scale although only one of them was too long, so the picture
        // keeps its proportions.
        EXPECT_FLOAT_EQ(caption->getScaleY(), c.scale);
        // The same numbers again with the long side upright, so the limit now applies to the
        // height.
        RefPtr<Node> icon = makeNode(Size(50, c.width), Vec2(0.5f, 0.5f), c.startScale);
        UIHelper::fitHeight(icon.get(), c.maxWidth);
        EXPECT_FLOAT_EQ(icon->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(icon->getScaleY(), c.scale);
    }
    // Null is accepted and ignored; the test passes if these calls return.
    UIHelper::fitWidth(nullptr, 10);
    UIHelper::fitHeight(nullptr, 10);
}

}  // namespace

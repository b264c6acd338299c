// Colour layers, draw nodes, stencil and scissor clipping, render textures.
#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using test_support::RGBA;

class ShapesTest : public test_support::RenderTest {};

TEST_F(ShapesTest, ColourLayerFillsItsRectangleWithOpacity) {
    LayerColor* full = LayerColor::create(Color4B(0, 0, 255, 255));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->getContentSize(), Size(128, 128));  // the design area
    LayerColor* half = LayerColor::create(Color4B(255, 0, 0, 128), 30, 20);
    half->setPosition(10, 10);
    scene->addChild(full);
    scene->addChild(half);
    Image image = frame();
    EXPECT_EQ(at(image, 120, 120), 0x0000FFFFu);
    EXPECT_RGB_NEAR(at(image, 20, 20), 0x80007F00u, 1);
    EXPECT_EQ(at(image, 45, 20), 0x0000FFFFu);
}

TEST_F(ShapesTest, DrawNodeShapes) {
    DrawNode* d = DrawNode::create(4);
    ASSERT_TRUE(d);
    d->drawSolidRect(Vec2(0, 0), Vec2(20, 20), Color4F(1, 0, 0, 1));
    Vec2 triangle[3] = {Vec2(40, 0), Vec2(80, 0), Vec2(60, 30)};
    d->drawPolygon(triangle, 3, Color4F(0, 1, 0, 1), 2, Color4F(0, 0, 1, 1));
    d->drawSegment(Vec2(0, 60), Vec2(60, 60), 3, Color4F(1, 1, 0, 1));
    d->drawLine(Vec2(0, 80), Vec2(60, 80), Color4F(1, 1, 1, 1));
    d->drawDot(Vec2(100, 100), 6, Color4F(0, 1, 1, 1));
    scene->addChild(d);
    Image image = frame();
    EXPECT_EQ(at(image, 10, 10), 0xFF0000FFu);
    EXPECT_EQ(at(image, 60, 10), 0x00FF00FFu);  // inside the triangle
    EXPECT_EQ(at(image, 60, 0), 0x0000FFFFu);   // on its border
    EXPECT_EQ(at(image, 60, 36), 0x000000FFu);  // above its apex and border
    EXPECT_EQ(at(image, 30, 61), 0xFFFF00FFu);
    EXPECT_EQ(at(image, 30, 65), 0x000000FFu);  // past the segment's radius
    EXPECT_EQ(at(image, 62, 60), 0xFFFF00FFu);  // its round end
    EXPECT_EQ(at(image, 30, 81), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 30, 84), 0x000000FFu);  // a line is only the line width thick
    EXPECT_EQ(at(image, 100, 100), 0x00FFFFFFu);
    EXPECT_EQ(at(image, 100, 108), 0x000000FFu);
    // Fewer than three points draw nothing; clear forgets everything.
    d->drawPolygon(triangle, 2, Color4F(1, 1, 1, 1), 0, Color4F());
    d->clear();
    EXPECT_TRUE(d->isEmpty());
    EXPECT_EQ(at(frame(), 10, 10), 0x000000FFu);
}

TEST_F(ShapesTest, ClippingByStencilInvertedAndNested) {
    auto makeClip = [&](Node* stencil, bool inverted) {
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(inverted);
        LayerColor* fill = LayerColor::create(Color4B(255, 255, 255, 255), 128, 128);
        clip->addChild(fill);
        return clip;
    };
    DrawNode* hole = DrawNode::create();
    hole->drawSolidRect(Vec2(20, 20), Vec2(60, 60), Color4F(1, 1, 1, 1));
    scene->addChild(makeClip(hole, false));
    Image image = frame();
    EXPECT_EQ(at(image, 40, 40), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 10, 10), 0x000000FFu);
    EXPECT_EQ(at(image, 70, 40), 0x000000FFu);

    scene->removeAllChildren();
    DrawNode* dim = DrawNode::create();
    dim->drawSolidRect(Vec2(20, 20), Vec2(60, 60), Color4F(1, 1, 1, 1));
    scene->addChild(makeClip(dim, true));
    image = frame();
    EXPECT_EQ(at(image, 40, 40), 0x000000FFu);
    EXPECT_EQ(at(image, 10, 10), 0xFFFFFFFFu);

    // A clip inside a clip shows only the overlap of both stencils.
    scene->removeAllChildren();
    DrawNode* outerStencil = DrawNode::create();
    outerStencil->drawSolidRect(Vec2(0, 0), Vec2(50, 50), Color4F(1, 1, 1, 1));
    DrawNode* innerStencil = DrawNode::create();
    innerStencil->drawSolidRect(Vec2(30, 30), Vec2(80, 80), Color4F(1, 1, 1, 1));
    ClippingNode* outer = ClippingNode::create(outerStencil);
    outer->addChild(makeClip(innerStencil, false));
    scene->addChild(outer);
    LayerColor* after = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    after->setPosition(110, 110);  // drawn after the clips: unclipped
    scene->addChild(after);
    image = frame();
    EXPECT_EQ(at(image, 40, 40), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 20, 20), 0x000000FFu);
    EXPECT_EQ(at(image, 70, 70), 0x000000FFu);
    EXPECT_EQ(at(image, 115, 115), 0x00FF00FFu);
}

TEST_F(ShapesTest, AlphaThresholdClipsToOpaquePixelsOfAPicture) {
    // Left half opaque, right half nearly transparent.
    std::string picture = test_support::writePicture("mask.png", 40, 40, [](int x, int) {
        return x < 20 ? RGBA{255, 255, 255, 255} : RGBA{255, 255, 255, 3};
    });
    for (float threshold : {1.0f, 0.02f}) {
        scene->removeAllChildren();
        Sprite* mask = Sprite::create(picture);
        ASSERT_TRUE(mask);
        ClippingNode* clip = ClippingNode::create(mask);
        clip->setAlphaThreshold(threshold);
        clip->setPosition(64, 64);
        LayerColor* fill = LayerColor::create(Color4B(255, 0, 0, 255), 128, 128);
        fill->setPosition(-64, -64);
        clip->addChild(fill);
        scene->addChild(clip);
        Image image = frame();
        EXPECT_EQ(at(image, 54, 64), 0xFF0000FFu) << threshold;
        // Without a threshold the whole picture's rectangle counts.
        EXPECT_EQ(at(image, 74, 64), threshold < 1 ? 0x000000FFu : 0xFF0000FFu) << threshold;
        EXPECT_EQ(at(image, 100, 64), 0x000000FFu) << threshold;
    }
}

TEST_F(ShapesTest, ScissorRectangleClipsChildren) {
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 30, 30));
    clip->setPosition(10, 10);
    clip->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 128, 128));
    scene->addChild(clip);
    Image image = frame();
    EXPECT_EQ(at(image, 20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 45, 20), 0x000000FFu);
    EXPECT_EQ(at(image, 5, 5), 0x000000FFu);
}

TEST_F(ShapesTest, RenderTextureDrawsNowAndServesAsASpriteTexture) {
    RenderTexture* target = RenderTexture::create(32, 16);
    ASSERT_TRUE(target);
    LayerColor* bottomRow = LayerColor::create(Color4B(255, 0, 0, 255), 32, 8);
    bottomRow->retain();
    target->beginWithClear(0, 0, 1, 1);
    target->visitNode(bottomRow);
    target->end();
    renderer->render();
    Image snapshot = target->newImage();
    ASSERT_EQ(snapshot.width(), 32);
    // GL's rows run bottom-up: the red bottom band is the last rows of the read-back picture.
    EXPECT_EQ(snapshot.pixel(5, 15), 0xFF0000FFu);
    EXPECT_EQ(snapshot.pixel(5, 0), 0x0000FFFFu);

    // The texture on an ordinary sprite, flipped upright: red at the bottom.
    Sprite* shown = Sprite::createWithTexture(target->getTexture());
    shown->setFlippedY(true);
    shown->setAnchorPoint(Vec2(0, 0));
    shown->setPosition(50, 50);
    scene->addChild(shown);
    Image image = frame();
    EXPECT_EQ(at(image, 55, 52), 0xFF0000FFu);
    EXPECT_EQ(at(image, 55, 62), 0x0000FFFFu);
    // The layer drawn into the texture still draws normally afterwards.
    scene->addChild(bottomRow);
    bottomRow->release();
    bottomRow->setPosition(0, 100);
    EXPECT_EQ(at(frame(), 5, 104), 0xFF0000FFu);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(ShapesTest, ASnapshotTakenInAnUpdateIsDrawnAtOnce) {
    // As an afterimage is made: in an update, draw a node into a fresh render texture, put the
    // texture on a sprite, and let the render texture go.
    LayerColor* node = LayerColor::create(Color4B(0, 255, 0, 255), 16, 16);
    scene->addChild(node);
    uint32_t snapshotPixel = 0;
    scene->scheduleOnce(
        [&](float) {
            RenderTexture* target = RenderTexture::create(16, 16);
            ASSERT_TRUE(target);
            target->begin();
            target->visitNode(node);
            target->end();
            snapshotPixel = target->newImage().pixel(8, 8);
            Sprite* ghost = Sprite::createWithTexture(target->getTexture());
            ghost->setFlippedY(true);
            ghost->setPosition(100, 100);
            scene->addChild(ghost);
        },
        0, "snapshot");
    Image image = frame(0.016f);
    EXPECT_EQ(snapshotPixel, 0x00FF00FFu);
    EXPECT_EQ(at(image, 100, 100), 0x00FF00FFu);  // the texture outlives its render texture
    EXPECT_EQ(at(image, 8, 8), 0x00FF00FFu);      // and the node still draws in its place
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class AlphaTest : public test_support::RenderTest {};

TEST_F(AlphaTest, TranslucentDrawingKeepsCoverage) {
    // On the opaque frame: still opaque. Into a clear render texture: the alpha drawn.
    LayerColor* half = LayerColor::create(Color4B(255, 255, 255, 128), 16, 16);
    scene->addChild(half);
    EXPECT_EQ(at(frame(), 8, 8) & 0xFF, 0xFFu);
    RenderTexture* target = RenderTexture::create(16, 16);
    ASSERT_TRUE(target);
    target->begin();
    target->visitNode(half);
    target->end();
    EXPECT_NEAR(static_cast<int>(target->newImage().pixel(8, 8) & 0xFF), 128, 1);
}

}  // namespace
}  // namespace engine

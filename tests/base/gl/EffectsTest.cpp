/*
 * Steps frames of known length and compares node state and pixels with values worked out by hand,
 * for sprites that flash brighter and for fading ghost copies of nodes. The shine tests follow one
 * shader uniform together with the sprite's scale, both of which change from frame to frame. The
 * ghost tests look up the copy as the last child of the scene and check its place, size, fade and
 * removal.
 */
#include <gtest/gtest.h>

#include "GameGLTest.h"
#include "base/BrightenSprite.h"
#include "base/ShadowUtils.h"
#include "engine/render/Sprite.h"

namespace {

using test_support::channel;

class BrightenSpriteTest : public test_support::GameGLTest {
protected:
    BrightenSprite* makeSprite(uint32_t rgba) {
        BrightenSprite* sprite = BrightenSprite::createWithTexture(test_support::solidTexture("grey", 20, 20, rgba));
        sprite->setPosition(64, 64);
        scene->addChild(sprite);
        return sprite;
    }
    // Gives -1 when the sprite has no program state or the uniform is not set, a value that none
    // of these shines passes through.
    static float brightVar(BrightenSprite* sprite) {
        std::array<float, 4> value{};
        int components = 0;
        engine::GLProgramState* state = sprite->getGLProgramState();
        if (!state || !state->uniform("brightVar", value, components)) return -1;
        return value[0];
    }
};

TEST_F(BrightenSpriteTest, AShineRunsBackToItsEndAndStops) {
    BrightenSprite* sprite = makeSprite(0x3C3C3CFF);
    sprite->setScale(2.0f);
    EXPECT_EQ(sprite->getGLProgramState(), nullptr);  // an ordinary sprite until the first shine
    EXPECT_EQ(channel(at(frame(), 64, 64), 0), 60);

    sprite->startShine(3.0f, 1.0f, 0.3f);
    EXPECT_FLOAT_EQ(brightVar(sprite), 3.0f);
    // A shine enlarges the sprite by 5%: 2.0 x 1.05 = 2.1.
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.1f);
    EXPECT_TRUE(sprite->isShining());
    engine::Image flash = frame(0.1f);
    // Going from 3 to 1 in 0.3 s is 6.667 per second, so 0.1 s takes off 0.6667.
    EXPECT_NEAR(brightVar(sprite), 3.0f - 0.6667f, 1e-3);
    EXPECT_NEAR(channel(at(flash, 64, 64), 0), 140, 3);  // 60 x 2.333
    frame(0.1f);
    frame(0.1f);
    EXPECT_FLOAT_EQ(brightVar(sprite), 1.0f);  // clamped on the frame that would pass it
    EXPECT_FALSE(sprite->isShining());
    // The update outlives the shine by one frame, and that frame restores the scale and
    // unschedules it.
    EXPECT_TRUE(sprite->isUpdateScheduled());
    frame(0.1f);
    EXPECT_FALSE(sprite->isUpdateScheduled());
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
    EXPECT_NEAR(channel(at(frame(), 64, 64), 0), 60, 1);  // brightVar 1 looks as normal
}

TEST_F(BrightenSpriteTest, ShinesPopFromTheFirstBaseScale) {
    BrightenSprite* sprite = makeSprite(0x808080FF);
    sprite->startShine(3.0f, 1.0f, 0.3f);
    frame(0.1f);
    EXPECT_GT(sprite->getScale(), 1.0f);
    sprite->startShine(3.0f, 1.0f, 0.3f);
    // The second shine starts while the sprite is still enlarged. Taking the current scale as the
    // base would make it grow with every overlapping shine.
    EXPECT_FLOAT_EQ(sprite->getBaseScale(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.05f);
    EXPECT_FLOAT_EQ(brightVar(sprite), 3.0f);
    for (int i = 0; i < 5; ++i) frame(0.1f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
}

TEST_F(BrightenSpriteTest, UpwardAndInstantShines) {
    BrightenSprite* sprite = makeSprite(0x808080FF);
    sprite->startShine(1.0f, 2.0f, 0.2f);
    frame(0.15f);
    // The rate is 1 per 0.2 s, so 0.15 s adds 0.75. The next step would reach 2.5 and is held at
    // 2.
    EXPECT_NEAR(brightVar(sprite), 1.75f, 1e-4);
    frame(0.15f);
    EXPECT_FLOAT_EQ(brightVar(sprite), 2.0f);
    EXPECT_FALSE(sprite->isShining());

    // With a duration of zero the end value is set at once, without waiting for a frame.
    sprite->startShine(3.0f, 1.5f, 0.0f);
    EXPECT_FLOAT_EQ(brightVar(sprite), 1.5f);
    EXPECT_FALSE(sprite->isShining());
    sprite->startShine(2.0f, 2.0f, 0.2f);  // a shine to its own value ends on its first frame
    frame(0.05f);
    EXPECT_FALSE(sprite->isShining());
}

class GhostTest : public test_support::GameGLTest {};

TEST_F(GhostTest, AGhostShowsUprightWhereTheNodeIsThenFadesAway) {
    // Red top half, blue bottom half.
    engine::Texture2D* texture =
        test_support::makeTexture("halves", 20, 30, [](int, int y) { return y < 15 ? 0xFF0000FFu : 0x0000FFFFu; });
    engine::Node* layer = engine::Node::create();
    layer->setPosition(10, 10);
    scene->addChild(layer);
    engine::Sprite* monster = engine::Sprite::createWithTexture(texture);
    monster->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    monster->setPosition(40, 20);
    layer->addChild(monster);
    frame();

    ShadowUtils::addGhost(monster, scene, 0.4f, 200);
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    engine::Node* ghost = scene->getChildren().back();
    // The ghost is a child of the scene, not of the layer, so the layer's offset is added: (10 +
    // 40, 10 + 20).
    EXPECT_EQ(ghost->getPosition(), engine::Vec2(50, 30));
    EXPECT_EQ(monster->getPosition(), engine::Vec2(40, 20));  // put back
    EXPECT_EQ(ghost->getOpacity(), 200);

    // With the node hidden, the pixels read below come from the ghost alone.
    monster->setVisible(false);
    engine::Image image = frame();
    // The ghost covers y = 30 to 60 with its middle at 45, so 52 lies in the red half and 36 in
    // the blue one. A copy drawn upside down would swap them.
    uint32_t top = at(image, 50, 52);
    uint32_t bottom = at(image, 50, 36);
    // Full red at opacity 200 over the black background reads as about 200.
    EXPECT_NEAR(channel(top, 0), 200, 4);
    EXPECT_NEAR(channel(top, 2), 0, 4);
    EXPECT_NEAR(channel(bottom, 2), 200, 4);
    EXPECT_NEAR(channel(bottom, 0), 0, 4);

    frame(0.2f);
    EXPECT_NEAR(ghost->getOpacity(), 100, 2);
    frame(0.25f);
    // 0.2 + 0.25 s has passed the 0.4 s fade, and after this zero-length frame the ghost is gone.
    frame(0.0f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(GhostTest, AScaledNodeLeavesAGhostOfItsOwnSize) {
    engine::Sprite* monster =
        engine::Sprite::createWithTexture(test_support::solidTexture("white", 20, 20, 0xFFFFFFFF));
    monster->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    monster->setScale(-2.0f, 2.0f);  // mirrored and enlarged
    monster->setPosition(64, 20);
    scene->addChild(monster);
    ShadowUtils::addGhost(monster, scene, 1.0f, 255);
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    engine::Rect ghost = scene->getChildren().back()->getBoundingBox();
    engine::Rect node = monster->getBoundingBox();
    EXPECT_FLOAT_EQ(ghost.size.width, node.size.width);
    EXPECT_FLOAT_EQ(ghost.size.height, node.size.height);
    // Both boxes are 40 wide and centred on x = 64, so they start at 44.
    EXPECT_FLOAT_EQ(ghost.getMinX(), node.getMinX());
}

TEST_F(GhostTest, NoGhostForANodeNarrowerThanOneUnit) {
    engine::Node* thin = engine::Node::create();
    thin->setContentSize(engine::Size(0.5f, 40));
    scene->addChild(thin);
    ShadowUtils::addGhost(thin, scene, 0.4f, 200);
    // The one child is the node itself.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace

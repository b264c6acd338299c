/*
 * Checks the light band that SweepLight moves across a picture: how its nodes are put together,
 * the timing of its motion and the pixels it leaves. The picture acts as the stencil of a clipping
 * node and the band is that node's child, so the band shows where the picture is opaque. The
 * timing test steps the clock by hand through frame(), while the pixel test renders the band
 * without starting a sweep.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameGLTest.h"
#include "base/SweepLight.h"
#include "base/TexturesConst.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace {

using test_support::channel;

class SweepLightTest : public test_support::GameGLTest {};

TEST_F(SweepLightTest, BandIsClippedToThePictureAndAddedOntoIt) {
    SweepLight* light = nullptr;
    {
        std::string path = TexturesConst::STAR_GOLD;  // a text that goes away before the node
        light = SweepLight::create(path);
    }
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getPicturePath(), TexturesConst::STAR_GOLD);
    ASSERT_NE(light->getStencil(), nullptr);
    ASSERT_NE(light->getLight(), nullptr);
    EXPECT_EQ(light->getClipper()->getStencil(), light->getStencil());
    EXPECT_EQ(light->getLight()->getParent(), light->getClipper());
    EXPECT_FLOAT_EQ(light->getClipper()->getAlphaThreshold(), 0.02f);
    // 0x0306 is GL_DST_COLOR and 1 is GL_ONE: the band adds its colour times what is already
    // there, so it brightens a picture and leaves black black.
    EXPECT_EQ(light->getLight()->getBlendFunc(), (engine::BlendFunc{0x0306, 1}));

    // A missing picture: the band is not shown rather than lighting everything.
    SweepLight* blind = SweepLight::create("images/none.png");
    ASSERT_NE(blind, nullptr);
    EXPECT_FALSE(blind->getLight()->isVisible());
}

TEST_F(SweepLightTest, TheBandCrossesAfterTheDelayAndRepeats) {
    for (float width : {0.0f, 100.0f}) {  // without a size, and with one
        SCOPED_TRACE(width);
        SweepLight* light = SweepLight::create(TexturesConst::STAR_GOLD);
        scene->addChild(light);
        if (width > 0) light->setContentSize(engine::Size(width, 50));
        engine::Sprite* band = light->getLight();
        const float bandWidth = band->getContentSize().width;
        // The band travels from -distance / 2 to +distance / 2. With a band 40 wide and a width of
        // 100 that is 180, from -90 to 90.
        const float distance = 2 * bandWidth + width;
        // The arguments are the delay, the crossing time and the pause; the frames below add up to
        // them.
        light->startSweep(0.5f, 0.7f, 1.3f);
        frame(0.25f);
        const engine::Vec2 resting = band->getPosition();
        frame(0.25f);
        // A step of zero time lets the motion that follows the delay take its starting position
        // without moving on.
        frame(0.0f);
        EXPECT_NE(band->getPosition(), resting);
        EXPECT_NEAR(band->getPositionX(), -distance / 2, 1e-3);
        // Half of the 0.7 crossing, so the band is at the centre; the next 0.35 brings it to the
        // far end.
        frame(0.35f);
        EXPECT_NEAR(band->getPositionX(), 0, 1e-3);
        frame(0.35f);
        EXPECT_NEAR(band->getPositionX(), distance / 2, 1e-3);
        frame(1.3f);  // the pause
        frame(0.0f);
        EXPECT_NEAR(band->getPositionX(), -distance / 2, 1e-2);  // the next cycle starts
        light->removeFromParent();
    }
}

TEST_F(SweepLightTest, TheBandBrightensOnlyTheOpaquePartOfThePicture) {
    // The backdrop is grey 60 rather than black, because a band that multiplies by what lies below
    // would not show on black even if the clipping failed.
    scene->addChild(engine::LayerColor::create(engine::Color4B(60, 60, 60, 255)), -1);
    // Opaque grey on the left half, transparent on the right.
    test_support::makeTexture("half.png", 60, 60, [](int x, int) { return x < 30 ? 0x808080FFu : 0x80808000u; });
    engine::Sprite* picture = engine::Sprite::create("half.png");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(64, 64);
    scene->addChild(picture);
    SweepLight* light = SweepLight::create("half.png");
    light->setPosition(64, 64);
    scene->addChild(light);
    engine::Image image = frame();
    // The picture covers x 34 to 94 and its opaque half ends at 64. So 50 is on the opaque part,
    // 80 on the transparent part and 104 outside.
    uint32_t lit = at(image, 50, 64);
    uint32_t clear = at(image, 80, 64);
    uint32_t outside = at(image, 104, 64);
    int brightest = std::max({channel(lit, 0), channel(lit, 1), channel(lit, 2)});
    EXPECT_GT(brightest, 138);  // 128 plus the band's colour times 128
    for (int c = 0; c < 3; ++c) {
        // The band can add light but not remove it, so no channel may fall below the picture's
        // 128, less 2 for rounding.
        EXPECT_GE(channel(lit, c), 126);
        EXPECT_NEAR(channel(clear, c), 60, 2);
        EXPECT_NEAR(channel(outside, c), 60, 2);
    }
}

}  // namespace

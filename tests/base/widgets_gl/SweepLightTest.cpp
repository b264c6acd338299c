/*
 * Checks the node that sweeps a band of light over a picture: first how its stencil, clipper and
 * band are wired together, then the timing of the sweep. The timing test drives frames by hand and
 * reads the band's position at each boundary between delay, crossing and pause.
 */
#include <gtest/gtest.h>

#include "GameGLTest.h"
#include "base/SweepLight.h"
#include "base/TexturesConst.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

namespace {

class SweepLightTest : public gametest::GameGLTest {};

TEST_F(SweepLightTest, BandIsClippedToThePictureAndAddedOntoIt) {
    SweepLight* light = nullptr;
    {
        std::string path = TexturesConst::STAR_GOLD;  // a text that goes away before the node
        light = SweepLight::create(path);
    }
    ASSERT_NE(light, nullptr);
    // The string passed to create is already destroyed here, so the node must not depend on the
    // caller's copy.
    EXPECT_EQ(light->getPicturePath(), TexturesConst::STAR_GOLD);
    ASSERT_NE(light->getStencil(), nullptr);
    ASSERT_NE(light->getLight(), nullptr);
    EXPECT_EQ(light->getClipper()->getStencil(), light->getStencil());
    EXPECT_EQ(light->getLight()->getParent(), light->getClipper());
    EXPECT_FLOAT_EQ(light->getClipper()->getAlphaThreshold(), 0.02f);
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
        // The band runs from minus half to plus half of this distance. With a band 40 wide and a
        // content width of 100 it is 180, so the band goes from -90 to 90.
        const float distance = 2 * bandWidth + width;
        // The arguments are the delay, the crossing time and the pause; the frames below add up to
        // each in turn: 0.25 + 0.25, 0.35 + 0.35, then 1.3.
        light->startSweep(0.5f, 0.7f, 1.3f);
        frame(0.25f);
        const engine::Vec2 resting = band->getPosition();
        frame(0.25f);
        // A frame of zero length lets the next phase take its start position without moving the
        // band any further.
        frame(0.0f);
        EXPECT_NE(band->getPosition(), resting);
        EXPECT_NEAR(band->getPositionX(), -distance / 2, 1e-3);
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

}  // namespace

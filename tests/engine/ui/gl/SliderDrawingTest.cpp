#include "engine/render/LayerColor.h"
#include "engine/ui/Slider.h"
#include "tests/engine/render/gl/RenderTestFixture.h"

namespace engine {
namespace {

using SliderDrawingTest = test_support::RenderTest;

// A blue 100 x 10 bar from x 14 to 114 at y 60..70, a green progress, a 4 x 14 red ball.
TEST_F(SliderDrawingTest, TheProgressFillsTheBarUpToTheValue) {
    Slider* slider = Slider::create(LayerColor::create(Color4B(0, 0, 255, 255), 100, 10),
                                    LayerColor::create(Color4B(0, 255, 0, 255), 100, 10),
                                    LayerColor::create(Color4B(255, 0, 0, 255), 4, 14));
    ASSERT_TRUE(slider);
    slider->setPosition(64, 65);
    scene->addChild(slider);

    slider->setPercent(50);
    Image image = frame();
    EXPECT_EQ(at(image, 30, 65), 0x00FF00FFu);
    EXPECT_EQ(at(image, 64, 71), 0xFF0000FFu);  // the ball, taller than the bar
    EXPECT_EQ(at(image, 90, 65), 0x0000FFFFu);

    slider->setPercent(0);
    image = frame();
    EXPECT_EQ(at(image, 30, 65), 0x0000FFFFu);
    EXPECT_EQ(at(image, 14, 71), 0xFF0000FFu);

    slider->setPercent(100);
    image = frame();
    EXPECT_EQ(at(image, 105, 65), 0x00FF00FFu);
}

}  // namespace
}  // namespace engine

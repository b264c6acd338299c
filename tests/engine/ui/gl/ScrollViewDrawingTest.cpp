#include "engine/render/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/gl/RenderTestFixture.h"

namespace engine {
namespace {

using ScrollViewDrawingTest = test_support::RenderTest;

// White content with a red band at its bottom, in a 40 x 40 view at (20, 30).
TEST_F(ScrollViewDrawingTest, ContentShowsOnlyInsideTheViewAndFollowsTheOffset) {
    ScrollView* view = ScrollView::create(Size(40, 40));
    view->setPosition(20, 30);
    view->setContentSize(Size(40, 200));
    view->getContainer()->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 40, 200));
    view->getContainer()->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 40, 10));
    scene->addChild(view);

    view->setContentOffset(Vec2(0, 0));  // the bottom of the content in view
    Image image = frame();
    EXPECT_EQ(at(image, 30, 35), 0xFF0000FFu);
    EXPECT_EQ(at(image, 30, 60), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 30, 75), 0x000000FFu);  // above the view
    EXPECT_EQ(at(image, 10, 50), 0x000000FFu);  // left of it
    EXPECT_EQ(at(image, 30, 25), 0x000000FFu);  // below it

    view->setContentOffset(Vec2(0, -20));
    image = frame();
    EXPECT_EQ(at(image, 30, 35), 0xFFFFFFFFu);
    EXPECT_EQ(at(image, 30, 25), 0x000000FFu);  // the red band is now cut off

    view->setClippingToBounds(false);
    image = frame();
    EXPECT_EQ(at(image, 30, 15), 0xFF0000FFu);
}

}  // namespace
}  // namespace engine

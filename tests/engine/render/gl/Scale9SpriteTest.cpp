#include "engine/render/Scale9Sprite.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"

namespace engine {
namespace {

using test_support::RGBA;

class Scale9SpriteTest : public test_support::RenderTest {
protected:
    // 30 x 30: 10-pixel corners red, edges green, centre blue.
    std::string picture() {
        return test_support::writePicture("nine.png", 30, 30, [](int x, int y) {
            int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
            return edges == 2 ? RGBA{255, 0, 0, 255} : edges == 1 ? RGBA{0, 255, 0, 255} : RGBA{0, 0, 255, 255};
        });
    }
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileTheCentreStretches) {
    Scale9Sprite* nine = Scale9Sprite::create(picture(), Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(nine->getInsetRight(), 10);
    EXPECT_EQ(nine->getInsetBottom(), 10);
    nine->setAnchorPoint(Vec2(0, 0));
    nine->setPosition(10, 10);
    nine->setPreferredSize(Size(80, 50));
    EXPECT_EQ(nine->getContentSize(), Size(80, 50));
    scene->addChild(nine);
    Image image = frame();
    EXPECT_EQ(at(image, 15, 15), 0xFF0000FFu);  // bottom-left corner
    EXPECT_EQ(at(image, 85, 55), 0xFF0000FFu);  // top-right corner: 10 pixels at the far end
    EXPECT_EQ(at(image, 50, 15), 0x00FF00FFu);  // bottom edge stretched
    EXPECT_EQ(at(image, 15, 35), 0x00FF00FFu);  // left edge stretched
    EXPECT_EQ(at(image, 50, 35), 0x0000FFFFu);  // centre
    EXPECT_EQ(at(image, 75, 35), 0x0000FFFFu);
    EXPECT_EQ(at(image, 92, 35), 0x000000FFu);  // beyond the preferred width

    // New insets: 5-pixel caps now take a part of the old corner and edge.
    nine->setCapInsets(Rect(5, 5, 20, 20));
    image = frame();
    EXPECT_EQ(at(image, 12, 12), 0xFF0000FFu);
    EXPECT_EQ(at(image, 50, 12), 0x00FF00FFu);  // the stretched centre column shows the edge rows
    EXPECT_EQ(at(image, 50, 35), 0x0000FFFFu);
}

TEST_F(Scale9SpriteTest, SmallerThanItsCapsShrinksTheCaps) {
    Scale9Sprite* nine = Scale9Sprite::create(picture(), Rect(), Rect(10, 10, 10, 10));
    ASSERT_TRUE(nine);
    nine->setAnchorPoint(Vec2(0, 0));
    nine->setPosition(0, 0);
    nine->setPreferredSize(Size(10, 10));  // two 5-pixel caps each way, no centre
    scene->addChild(nine);
    Image image = frame();
    EXPECT_EQ(at(image, 2, 2), 0xFF0000FFu);
    EXPECT_EQ(at(image, 7, 7), 0xFF0000FFu);
    EXPECT_EQ(at(image, 12, 5), 0x000000FFu);
    // The insets of the buttons' helper: 100 x 60 with 10, 20, 30, 5 gives the centre (10, 20, 60, 35).
    std::string big = test_support::solidPicture("big.png", 100, 60, {9, 9, 9, 255});
    Scale9Sprite* b = Scale9Sprite::create(big, Rect(0, 0, 100, 60), Rect(10, 20, 100 - 10 - 30, 60 - 20 - 5));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getCapInsets(), Rect(10, 20, 60, 35));
    EXPECT_EQ(Scale9Sprite::create("/no/such.png"), nullptr);
}

}  // namespace
}  // namespace engine

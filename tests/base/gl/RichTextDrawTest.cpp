// A marked text drawn as rich text in the package's TrueType font: each stretch in its colour,
// where the layout put it.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameGLTest.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "engine/ui/RichText.h"

namespace {

using test_support::channel;

// Pixels of the box (world space) for which the test holds.
int countIn(const engine::Image& image, const engine::Rect& box, bool (*test)(uint32_t)) {
    int count = 0;
    // The box is clamped to the picture, so a label partly off screen is counted for its visible
    // part and a box wholly outside gives 0.
    for (int y = std::max(0, static_cast<int>(box.getMinY()));
         y < std::min(image.height(), static_cast<int>(box.getMaxY())); ++y) {
        for (int x = std::max(0, static_cast<int>(box.getMinX()));
             x < std::min(image.width(), static_cast<int>(box.getMaxX())); ++x) {
            // World y grows upwards while image rows run from the top, so y 0 reads the last row.
            if (test(image.pixel(x, image.height() - 1 - y))) ++count;
        }
    }
    return count;
}

// The wide thresholds accept glyph pixels softened by antialiasing; darker edge pixels count as
// neither red nor white.
bool isRed(uint32_t c) { return channel(c, 0) > 150 && channel(c, 1) < 80 && channel(c, 2) < 80; }
bool isWhite(uint32_t c) { return channel(c, 0) > 150 && channel(c, 1) > 150 && channel(c, 2) > 150; }

class RichTextDrawTest : public test_support::GameGLTest {};

TEST_F(RichTextDrawTest, AMarkedStretchIsDrawnInItsColourOnTheLineItBrokeTo) {
    engine::RichText* rich = LabelManager::createRichText("WWWW WWWW [r:MMMM]", 0, 24, engine::Color3B::WHITE, 100);
    ASSERT_NE(rich, nullptr);
    rich->setPosition(10, 20);
    scene->addChild(rich);

    LabelEx* plain = nullptr;
    LabelEx* marked = nullptr;
    for (engine::Node* child : rich->getChildren()) {
        auto* label = dynamic_cast<LabelEx*>(child);
        ASSERT_NE(label, nullptr);
        // The marked label is found by its colour, while the plain one is simply the first child,
        // as the text opens with an unmarked stretch.
        if (label->getColor() == engine::Color3B(255, 0, 0)) marked = label;
        if (!plain) plain = label;
    }
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(marked, nullptr);
    ASSERT_GT(rich->getLineCount(), 1);
    // The one unit of slack allows the boxes of neighbouring lines to touch or overlap slightly.
    EXPECT_LT(marked->getBoundingBox().getMaxY(), plain->getBoundingBox().getMinY() + 1);  // a lower line

    const engine::Vec2 origin = rich->getPosition();
    // A child's bounding box is in the rich text's coordinates. Adding the position is enough
    // because the rich text is neither scaled nor rotated.
    auto world = [&](engine::Node* node) {
        engine::Rect box = node->getBoundingBox();
        box.origin += origin;
        return box;
    };
    engine::Image image = frame();
    // More than 20 matching pixels rule out a stray speck, and the zero counts show that neither
    // colour leaks into the other's box.
    EXPECT_GT(countIn(image, world(marked), isRed), 20);
    EXPECT_EQ(countIn(image, world(marked), isWhite), 0);
    EXPECT_GT(countIn(image, world(plain), isWhite), 20);
    EXPECT_EQ(countIn(image, world(plain), isRed), 0);
}

}  // namespace

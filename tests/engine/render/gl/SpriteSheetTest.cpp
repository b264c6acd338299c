// Sprite sheets: rotated and trimmed frames, formats, removal by file, whole-picture frames.
#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

using test_support::RGBA;

// Writes one atlas under either of two plist formats, so the same pixel checks can run against
// both. The frames cover the plain, the rotated and the trimmed case.
class SpriteSheetTest : public test_support::RenderTest {
protected:
    // 32 x 16 atlas: "a" red 8x8 at (0,0); "b" 12x6 stored turned a quarter clockwise in the
    // 6x12 region at (10,0), its left half blue and right half yellow; "c" a green 4x4 at (18,0)
    // trimmed out of 20x20.
    std::string writeSheet(int format) {
        test_support::writePicture("sheet.png", 32, 16, [](int x, int y) {
            if (x < 8 && y < 8) return RGBA{255, 0, 0, 255};
            // A clockwise quarter turn moves the upright picture's left half to the top, so blue
            // fills the upper six rows. The region is 6 wide and 12 high, but the plist gives the
            // upright size {12,6}; a reader has to swap the two for a rotated frame.
            if (x >= 10 && x < 16 && y < 12) return y < 6 ? RGBA{0, 0, 255, 255} : RGBA{255, 255, 0, 255};
            if (x >= 18 && x < 22 && y < 4) return RGBA{0, 255, 0, 255};
            return RGBA{0, 0, 0, 0};
        });
        std::string frames;
        // Both branches describe the same three frames under different key names. The second also
        // gives "a.png" an alias. Offsets count y upwards from the centre of the untrimmed
        // picture, so {4,-2} means right and down.
        if (format == 2) {
            frames = R"(
  <key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
  <key>b.png</key><dict><key>frame</key><string>{{10,0},{12,6}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{12,6}</string></dict>
  <key>c.png</key><dict><key>frame</key><string>{{18,0},{4,4}}</string><key>offset</key><string>{4,-2}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{20,20}</string></dict>)";
        } else {
            frames = R"(
  <key>a.png</key><dict><key>textureRect</key><string>{{0,0},{8,8}}</string><key>spriteOffset</key><string>{0,0}</string>
    <key>textureRotated</key><false/><key>spriteSourceSize</key><string>{8,8}</string>
    <key>aliases</key><array><string>a_alias.png</string></array></dict>
  <key>b.png</key><dict><key>textureRect</key><string>{{10,0},{12,6}}</string><key>spriteOffset</key><string>{0,0}</string>
    <key>textureRotated</key><true/><key>spriteSourceSize</key><string>{12,6}</string></dict>
  <key>c.png</key><dict><key>textureRect</key><string>{{18,0},{4,4}}</string><key>spriteOffset</key><string>{4,-2}</string>
    <key>textureRotated</key><false/><key>spriteSourceSize</key><string>{20,20}</string></dict>)";
        }
        // The format number in the metadata has to match the key names chosen above. The picture
        // is named without a folder and lies beside the plist in the scratch folder.
        return test_support::writeText("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" + frames +
                                                          R"(
</dict><key>metadata</key><dict><key>format</key><integer>)" +
                                                          std::to_string(format) + R"(</integer>
<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    }
};

TEST_F(SpriteSheetTest, RotatedAndTrimmedFramesShowUpright) {
    // Both passes use the same file names and frame names, so each must end by unloading its
    // sheet. Otherwise frames left from format 2 could answer the lookups meant for format 3.
    for (int format : {2, 3}) {
        SCOPED_TRACE(format);
        std::string plist = writeSheet(format);
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        ASSERT_TRUE(cache.addSpriteFramesWithFile(plist));
        EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded(plist));
        SpriteFrame* b = cache.getSpriteFrameByName("b.png");
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isRotated());

        Sprite* a = Sprite::createWithSpriteFrameName("a.png");
        Sprite* rotated = Sprite::createWithSpriteFrameName("b.png");
        Sprite* trimmed = Sprite::createWithSpriteFrameName("c.png");
        ASSERT_TRUE(a && rotated && trimmed);
        // Sizes are those of the upright, untrimmed picture: 12 x 6 although the atlas region is 6
        // x 12, and 20 x 20 although just 4 x 4 pixels are stored.
        EXPECT_EQ(rotated->getContentSize(), Size(12, 6));
        EXPECT_EQ(trimmed->getContentSize(), Size(20, 20));
        for (Sprite* s : {a, rotated, trimmed}) s->setAnchorPoint(Vec2(0, 0));
        a->setPosition(0, 0);
        rotated->setPosition(20, 20);  // x 20..32, y 20..26
        trimmed->setPosition(40, 40);  // its pixels at (40 + 8 + 4, 40 + 8 - 2): x 52..56, y 46..50
        scene->addChild(a);
        scene->addChild(rotated);
        scene->addChild(trimmed);
        Image image = frame();
        EXPECT_EQ(at(image, 4, 4), 0xFF0000FFu);
        EXPECT_EQ(at(image, 22, 23), 0x0000FFFFu);  // left half
        EXPECT_EQ(at(image, 30, 23), 0xFFFF00FFu);  // right half
        EXPECT_EQ(at(image, 54, 48), 0x00FF00FFu);
        // Both points lie in the 20 x 20 box but outside the green pixels. With the offset
        // ignored, green would cover x 48..52, y 48..52 and light (50, 48); with its y sign turned
        // round, it would cover x 52..56, y 50..54 and light (54, 52).
        EXPECT_EQ(at(image, 50, 48), 0x000000FFu);
        EXPECT_EQ(at(image, 54, 52), 0x000000FFu);

        // Flipping the rotated frame mirrors it like any other.
        rotated->setFlippedX(true);
        image = frame();
        // On screen the flip runs along x, but for this frame that is the atlas's y axis.
        // Mirroring the atlas's x instead would leave blue on the left.
        EXPECT_EQ(at(image, 22, 23), 0xFFFF00FFu);
        EXPECT_EQ(at(image, 30, 23), 0x0000FFFFu);

        // A frame change keeps the sprite and shows the new picture.
        a->setSpriteFrame("c.png");
        // The size follows the new frame, from 8 x 8 to the untrimmed 20 x 20.
        EXPECT_EQ(a->getContentSize(), Size(20, 20));
        EXPECT_TRUE(a->isFrameDisplayed(cache.getSpriteFrameByName("c.png")));
        if (format == 3) {
            EXPECT_TRUE(cache.getSpriteFrameByName("a_alias.png"));
        }

        // Removal goes by the plist's path and must drop both the frames and the mark that the
        // file is loaded.
        cache.removeSpriteFramesFromFile(plist);
        EXPECT_EQ(cache.getSpriteFrameByName("a.png"), nullptr);
        EXPECT_EQ(cache.getSpriteFrameByName("b.png"), nullptr);
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(plist));
        // Sprites from this pass would otherwise still be drawn in the next one and could satisfy
        // its pixel checks.
        scene->removeAllChildren();
    }
}

TEST_F(SpriteSheetTest, BadSheetsAreRefusedAndWholePicturesRegister) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("/no/such.plist"));
    // The XML breaks off with its elements still open, so parsing has to fail.
    EXPECT_FALSE(cache.addSpriteFramesWithFile(test_support::writeText("bad.plist", "<plist><dict>")));
    // A sheet whose picture is missing adds nothing.
    EXPECT_FALSE(cache.addSpriteFramesWithFile(
        test_support::writeText("nopic.plist",
                                "<plist><dict><key>frames</key><dict></dict><key>metadata</key><dict>"
                                "<key>textureFileName</key><string>missing.png</string></dict></dict></plist>")));
    // The count can be compared with zero because the fixture's TearDown empties this shared cache
    // after each test.
    EXPECT_EQ(cache.size(), 0u);

    std::string path = test_support::solidPicture("whole.png", 6, 4, {1, 2, 3, 255});
    SpriteFrame* whole = SpriteFrame::create(path);
    ASSERT_TRUE(whole);
    // The picture's path serves as the frame name, so code that asks for a frame by name can also
    // be given a plain picture. The frame's rectangle is then the whole 6 x 4 picture.
    cache.addSpriteFrame(whole, path);
    EXPECT_EQ(cache.getSpriteFrameByName(path), whole);
    EXPECT_EQ(whole->getRect(), Rect(0, 0, 6, 4));
    EXPECT_FALSE(whole->isRotated());
    Sprite* sprite = Sprite::createWithSpriteFrameName(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
}

}  // namespace
}  // namespace engine

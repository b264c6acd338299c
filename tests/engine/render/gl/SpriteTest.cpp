/*
 * Tests sprites on screen together with the texture cache behind them. Drawing tests place a small
 * generated picture, step a frame and compare pixels for anchor, flip, tint, rotation and
 * blending. The cache tests follow one texture through removal and new requests, using reference
 * counts and the cache's count of removed textures still in use. The remaining tests cover failed
 * creation, draw call batching and saving a frame as PNG.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using test_support::RGBA;

class SpriteTest : public test_support::RenderTest {
protected:
    using RenderTest::at;
};

// Left half red, right half green; 20 x 10.
static std::string halves() {
    // The two halves differ so that a flip or a turn shows up as swapped colours.
    return test_support::writePicture("halves.png", 20, 10, [](int x, int) {
        return x < 10 ? RGBA{255, 0, 0, 255} : RGBA{0, 255, 0, 255};
    });
}

TEST_F(SpriteTest, DrawsAtItsAnchorWithFlipsColourAndOpacity) {
    Sprite* sprite = Sprite::create(halves());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setPosition(50, 50);  // centred there: covers x 40..60, y 45..55
    scene->addChild(sprite);
    Image image = frame();
    EXPECT_EQ(at(image, 45, 50), 0xFF0000FFu);
    EXPECT_EQ(at(image, 55, 50), 0x00FF00FFu);
    EXPECT_EQ(at(image, 38, 50), 0x000000FFu);
    EXPECT_EQ(at(image, 50, 57), 0x000000FFu);

    sprite->setFlippedX(true);
    image = frame();
    EXPECT_EQ(at(image, 45, 50), 0x00FF00FFu);
    EXPECT_EQ(at(image, 55, 50), 0xFF0000FFu);

    sprite->setFlippedX(false);
    sprite->setColor(Color3B(255, 255, 0));  // red stays red, green stays green; blue would vanish
    sprite->setOpacity(128);
    image = frame();
    // Half opacity over the black frame leaves 255 * 128 / 255 = 128, or 0x80, in the one channel
    // each half has. The comparison skips the alpha byte, so the expected value's last two digits
    // mean nothing.
    EXPECT_RGB_NEAR(at(image, 45, 50), 0x80000000u, 1);
    EXPECT_RGB_NEAR(at(image, 55, 50), 0x00800000u, 1);

    // Rotation by 90 degrees clockwise turns the left half to the top.
    sprite->setOpacity(255);
    sprite->setColor(Color3B::WHITE);
    // The turned sprite covers x 45..55, y 40..60, so the points above and below the centre fall
    // in different halves.
    sprite->setRotation(90);
    image = frame();
    EXPECT_EQ(at(image, 50, 55), 0xFF0000FFu);
    EXPECT_EQ(at(image, 50, 45), 0x00FF00FFu);
}

TEST_F(SpriteTest, BlendFunctionsAreRawFactors) {
    Sprite* bottom = Sprite::create(test_support::solidPicture("blue.png", 10, 10, {0, 0, 100, 255}));
    Sprite* top = Sprite::create(test_support::solidPicture("grey.png", 10, 10, {128, 128, 128, 255}));
    ASSERT_TRUE(bottom && top);
    bottom->setPosition(20, 20);
    top->setPosition(20, 20);
    top->setBlendFunc({BlendFunc::kDstColor, BlendFunc::kOne});
    scene->addChild(bottom);
    scene->addChild(top);
    // DST_COLOR, ONE: beneath + grey * beneath = 100 + 50.
    EXPECT_RGB_NEAR(at(frame(), 20, 20), 0x00009600u, 2);
    top->setBlendFunc(BlendFunc::additive());
    // Additive gives 128 + 100 = 228 (0xE4) in blue and 128 (0x80) in red and green. The sum
    // starts from the bottom sprite's 100, not the previous result, since each frame is drawn
    // afresh.
    EXPECT_RGB_NEAR(at(frame(), 20, 20), 0x8080E400u, 1);
}

TEST_F(SpriteTest, MissingPicturesGiveNoSprite) {
    EXPECT_EQ(Sprite::create("/no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    Sprite* sprite = Sprite::create(halves());
    ASSERT_TRUE(sprite);
    // A failed frame change must leave the sprite as it was, with its old size.
    EXPECT_FALSE(sprite->setSpriteFrame("no_such_frame.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
}

TEST_F(SpriteTest, TextureCacheRemovalNeverFreesATextureInUse) {
    std::string path = halves();
    Texture2D* texture = TextureCache::getInstance().addImage(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(TextureCache::getInstance().addImage(path), texture);  // cached
    Sprite* sprite = Sprite::create(path);
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->getTexture(), texture);
    // The count is compared with itself later, so the test does not depend on how many holders
    // there are at this point.
    unsigned before = texture->getReferenceCount();
    TextureCache::getInstance().removeTextureForKey(path);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey(path), nullptr);
    EXPECT_EQ(texture->getReferenceCount(), before - 1);  // the sprite still holds it
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    EXPECT_EQ(at(frame(), 45, 50), 0xFF0000FFu);
    // A new request takes back the texture in use rather than loading the picture twice.
    EXPECT_EQ(TextureCache::getInstance().addImage(path), texture);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey(path), texture);
    // Taking the texture back restores the cache's own reference, and the texture no longer counts
    // as removed.
    EXPECT_EQ(texture->getReferenceCount(), before);
    EXPECT_EQ(TextureCache::getInstance().inUseAfterRemovalCount(), 0u);
}

TEST_F(SpriteTest, TextureCacheForgetsARemovedTextureOnceNothingHoldsIt) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string path = halves();
    RefPtr<Texture2D> held = cache.addImage(path);
    ASSERT_TRUE(held);
    cache.removeTextureForKey(path);
    EXPECT_EQ(cache.inUseAfterRemovalCount(), 1u);
    held.reset();  // the last holder: the texture goes and leaves the cache's list
    EXPECT_EQ(cache.inUseAfterRemovalCount(), 0u);
    EXPECT_EQ(cache.getTextureForKey(path), nullptr);
    Sprite* sprite = Sprite::create(path);  // loaded again from the file
    ASSERT_TRUE(sprite);
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    EXPECT_EQ(at(frame(), 55, 50), 0x00FF00FFu);

    // New pixels under the key end the claim of a texture removed under it.
    RefPtr<Texture2D> old = cache.getTextureForKey(path);
    // Holding the old texture keeps it alive after removal, so the cache still has a claim to end.
    // It also means a new texture cannot reuse its address, which would upset the pointer
    // comparison below.
    cache.removeTextureForKey(path);
    Image image(20, 10, std::vector<uint8_t>(20 * 10 * 4, 255));
    Texture2D* replaced = cache.addImage(image, path);
    EXPECT_NE(replaced, old.get());
    EXPECT_EQ(cache.addImage(path), replaced);
    // So does a new GL context.
    RefPtr<Texture2D> inUse = replaced;
    cache.removeTextureForKey(path);
    // One, not two: the first texture is still held by "old" and the sprite, but it left the list
    // when new pixels took over its key.
    EXPECT_EQ(cache.inUseAfterRemovalCount(), 1u);
    // This clears the list of removed textures as well as the cached ones, even though "inUse"
    // keeps its texture alive. The next request therefore has to load the file again.
    cache.removeAllTextures();
    EXPECT_EQ(cache.inUseAfterRemovalCount(), 0u);
    Texture2D* fresh = cache.addImage(path);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, inUse.get());
}

TEST_F(SpriteTest, SpritesOfOneSheetBatchIntoFewDrawCalls) {
    std::string picture = test_support::solidPicture("sheet.png", 16, 16, {255, 255, 255, 255});
    Texture2D* texture = TextureCache::getInstance().addImage(picture);
    for (int i = 0; i < 1000; ++i) {
        // Sprites alternate between the left and right half of one texture. Different rectangles
        // must not break a batch, because they change just the texture coordinates. Four vertices
        // per sprite make the 4000 expected below.
        Sprite* s = Sprite::createWithTexture(texture, Rect(static_cast<float>(i % 2) * 8, 0, 8, 8));
        s->setPosition(static_cast<float>(i % 100), static_cast<float>(i / 100) * 10);
        scene->addChild(s);
    }
    frame();
    EXPECT_LE(renderer->stats().drawCalls, 2);
    EXPECT_EQ(renderer->stats().vertices, 4000);
    // A sprite with another blend in the middle splits the run into three.
    Sprite* odd = Sprite::createWithTexture(texture);
    odd->setBlendFunc(BlendFunc::additive());
    scene->addChild(odd);
    odd->setLocalZOrder(0);
    // At the same z order, the odd sprite goes behind none of the earlier thousand, and the one
    // added next follows it. That last sprite matches the first run but cannot join it without
    // being drawn out of order.
    scene->reorderChild(odd, 0);
    Sprite* after = Sprite::createWithTexture(texture);
    scene->addChild(after);
    frame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
}

TEST_F(SpriteTest, FrameIsWrittenAsPNG) {
    Sprite* sprite = Sprite::create(halves());
    ASSERT_TRUE(sprite);
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    Image shown = frame();
    std::string path = test_support::scratchDir() + "frame.png";
    ASSERT_TRUE(renderer->saveFrame(path));
    Image back;
    ASSERT_TRUE(back.loadPNGFile(path));
    EXPECT_EQ(back.width(), 128);
    // Equal bytes show that the PNG round trip loses nothing and keeps the row order of the frame
    // read back.
    EXPECT_EQ(back.data(), shown.data());
}

}  // namespace
}  // namespace engine

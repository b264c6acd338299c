/*
 * Checks how ResourceManager counts the textures and plists requested by an owner and what it
 * gives back when that owner is released. Owners are plain addresses, and the tests compare the
 * manager's counts with what the engine's texture and frame caches really hold. Since manager and
 * caches are singletons, the fixture releases both owners before the base class clears the caches.
 */
#include "base/ResourceManager.h"

#include "OffscreenGL.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

using engine::SpriteFrameCache;
using engine::TextureCache;

class ResourceManagerTest : public test_support::PackageTest {
protected:
    // Runs before the base teardown so that the manager drops its counts while the cache entries
    // still exist. An owner that a test already released, or did not use, is harmless here, as a
    // release without a holder does nothing.
    void TearDown() override {
        for (const int* owner : {&a, &b}) rm.releaseResources(owner);
        test_support::PackageTest::TearDown();
    }
    // A 16 x 8 sheet with two frames, "icon_a.png" and "icon_b.png".
    void writeSheet() {
        // The sheet is split down the middle: icon_a.png takes x 0 to 7 and icon_b.png takes x 8
        // to 15, both at full height. The plist names its picture relative to its own folder,
        // while the tests pass the path from the package root.
        writePicture("ui/sheet.png", 16, 8);
        writeFile("ui/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>icon_a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
<key>icon_b.png</key><dict><key>frame</key><string>{{8,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    }

    ResourceManager& rm = *ResourceManager::getInstance();
    TextureCache& textures = TextureCache::getInstance();
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    // Two separate members give two distinct addresses, which is what tells the owners apart; the
    // equal values play no part.
    const int a = 0;  // owners are identities only
    const int b = 0;
};

// Counts go by request, not by owner: two sprites for the first owner and one for the second make
// 3. Releasing the first takes back both of its requests, leaving 1, and the texture leaves the
// cache when the count reaches 0.
TEST_F(ResourceManagerTest, ImageStaysCachedWhileAnyOwnerHoldsIt) {
    const std::string p = writePicture("ui/button.png", 4, 4);
    ASSERT_NE(rm.createSprite(&a, p), nullptr);
    ASSERT_NE(rm.createSprite(&a, p), nullptr);
    ASSERT_NE(rm.createSprite(&b, p), nullptr);
    EXPECT_EQ(rm.getTextureCount(p), 3);
    // The holder lists the path once per request, duplicates included, which is how a release
    // knows to take back two.
    EXPECT_EQ(rm.getHolder(&a)->getTextures(), (std::vector<std::string>{p, p}));

    rm.releaseResources(&a);
    EXPECT_EQ(rm.getHolder(&a), nullptr);
    EXPECT_EQ(rm.getTextureCount(p), 1);
    EXPECT_NE(textures.getTextureForKey(p), nullptr);

    rm.releaseResources(&a);  // a second release does nothing
    EXPECT_EQ(rm.getTextureCount(p), 1);

    rm.releaseResources(&b);
    EXPECT_EQ(rm.getTextureCount(p), 0);
    EXPECT_EQ(textures.getTextureForKey(p), nullptr);
}

TEST_F(ResourceManagerTest, LoadedSheetLeavesBothCachesOnRelease) {
    writeSheet();
    rm.loadPlist(&a, "ui/sheet.plist", "ui/sheet.png");
    EXPECT_EQ(rm.getTextureCount("ui/sheet.png"), 1);
    EXPECT_EQ(rm.getPlistCount("ui/sheet.plist"), 1);
    ASSERT_NE(frames.getSpriteFrameByName("icon_a.png"), nullptr);
    ASSERT_NE(textures.getTextureForKey("ui/sheet.png"), nullptr);

    // One release has to undo both halves of loadPlist: the texture under its path, and the frames
    // under their own names rather than the plist's.
    rm.releaseResources(&a);
    EXPECT_EQ(textures.getTextureForKey("ui/sheet.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("icon_a.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("icon_b.png"), nullptr);
    EXPECT_EQ(rm.getPlistCount("ui/sheet.plist"), 0);
}

TEST_F(ResourceManagerTest, ASheetReleasedWhileStillHeldIsNotLoadedTwice) {
    // A battle's sheet, released with its layer while kept skeleton data still draws from it.
    writeSheet();
    rm.loadPlist(&a, "ui/sheet.plist", "ui/sheet.png");
    // This extra reference keeps the texture alive after the cache has dropped it, so the later
    // pointer comparison is against a live object and not a reused address.
    engine::RefPtr<engine::Texture2D> skeletonPage = textures.getTextureForKey("ui/sheet.png");
    ASSERT_TRUE(skeletonPage);
    rm.releaseResources(&a);
    EXPECT_EQ(textures.getTextureForKey("ui/sheet.png"), nullptr);

    // The next battle's layer asks for it again: the frames are on that one texture.
    rm.loadPlist(&b, "ui/sheet.plist", "ui/sheet.png");
    // Comparing pointers shows that the surviving texture went back into the cache. A second copy
    // from the file would look the same but be another object, doubling the memory.
    EXPECT_EQ(textures.getTextureForKey("ui/sheet.png"), skeletonPage.get());
    ASSERT_NE(frames.getSpriteFrameByName("icon_a.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("icon_a.png")->getTexture(), skeletonPage.get());
}

TEST_F(ResourceManagerTest, SpriteOfAFrameNameLeavesTheSheetToItsOwner) {
    writeSheet();
    rm.loadPlist(&a, "ui/sheet.plist", "ui/sheet.png");
    engine::Sprite* sprite = rm.createSprite(&b, "icon_b.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getTexture(), textures.getTextureForKey("ui/sheet.png"));
    // The request is counted under the frame's name, although no texture is cached under that
    // name. Releasing this owner must therefore take back the count and leave both the frame and
    // the sheet's texture alone.
    EXPECT_EQ(rm.getTextureCount("icon_b.png"), 1);

    rm.releaseResources(&b);
    EXPECT_EQ(rm.getTextureCount("icon_b.png"), 0);
    EXPECT_EQ(textures.getTextureForKey("icon_b.png"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("icon_b.png"), nullptr);
    EXPECT_NE(textures.getTextureForKey("ui/sheet.png"), nullptr);
}

TEST_F(ResourceManagerTest, WholeImageFrameIsRegisteredOnceAndCountedEachTime) {
    const std::string p = writePicture("ui/panel.png", 6, 3);
    engine::SpriteFrame* first = rm.createFrame(&a, p);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRect().size, engine::Size(6, 3));
    EXPECT_EQ(frames.getSpriteFrameByName(p), first);
    // The second request finds the frame registered under the picture's path and returns the same
    // object, yet still adds to the count, giving 2.
    EXPECT_EQ(rm.createFrame(&a, p), first);
    EXPECT_EQ(rm.getTextureCount(p), 2);

    rm.releaseResources(&a);
    EXPECT_EQ(textures.getTextureForKey(p), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName(p), first);  // the frame stays for the run
}

// With the last argument true the path is marked global and no holder is made for the owner. The
// release at the end has nothing to take back, so the texture stays cached.
TEST_F(ResourceManagerTest, GlobalRequestsAreNeitherRecordedNorGivenBack) {
    const std::string p = writePicture("ui/global.png", 2, 2);
    rm.loadTexture(&a, p, true);
    rm.addPlistFile(&a, "ui/global.plist", true);
    EXPECT_EQ(rm.getHolder(&a), nullptr);
    EXPECT_EQ(rm.getTextureCount(p), 0);
    EXPECT_TRUE(rm.isGlobalTexture(p));
    EXPECT_TRUE(rm.isGlobalPlist("ui/global.plist"));
    rm.releaseResources(&a);
    EXPECT_NE(textures.getTextureForKey(p), nullptr);
}

TEST_F(ResourceManagerTest, MissingFilesYieldNothingButStayCounted) {
    EXPECT_EQ(rm.createSprite(&a, "ui/missing.png"), nullptr);
    EXPECT_EQ(rm.createFrame(&a, "ui/missing.png"), nullptr);
    // Both failed requests were counted, so callers need no special case: releasing the owner
    // brings the count from 2 back to 0.
    EXPECT_EQ(rm.getTextureCount("ui/missing.png"), 2);
    rm.releaseResources(&a);
    EXPECT_EQ(rm.getTextureCount("ui/missing.png"), 0);
    // Paths nobody counts are passed over.
    rm.releaseTextures({"ui/never.png"});
    // Releasing an uncounted path must not push its count below zero.
    rm.releasePlist({"ui/never.plist"});
    EXPECT_EQ(rm.getTextureCount("ui/never.png"), 0);
}

}  // namespace

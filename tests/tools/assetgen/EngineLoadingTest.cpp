// The engine's own loaders take the generated files: sprites, sheets, particle systems and labels
// (headless: textures keep only their sizes).

#include <gtest/gtest.h>

#include "base/FontsConst.h"
#include "base/PlistsConst.h"
#include "base/TexturesConst.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tools/assetgen/AssetLists.h"

namespace {

// Frames and textures live in process-wide caches, so each test starts from empty ones: whatever
// an earlier test loaded would otherwise answer a lookup by name and hide a file that no longer
// loads.
class EngineLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR); }
    void TearDown() override {
        // The pool is drained first, which lets go of the sprites and labels a test created before
        // the caches drop the frames and textures those were made from.
        engine::AutoreleasePool::instance().drain();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }
};

}  // namespace

TEST_F(EngineLoadingTest, SpritesTakeTheirPicturesSizes) {
    struct Case {
        const char* path;
        float width, height;
    } cases[] = {
        {TexturesConst::COMMON_POPUP_BG, 460, 128},
        {TexturesConst::BATTLE_1, 1280, 720},  // a JPEG name
        {TexturesConst::MAP_CUBE, 100, 100},
    };
    // The sizes are whole numbers, which a float holds exactly, so a plain comparison is enough.
    for (const Case& c : cases) {
        engine::Sprite* sprite = engine::Sprite::create(c.path);
        ASSERT_NE(sprite, nullptr) << c.path;
        EXPECT_EQ(sprite->getContentSize().width, c.width) << c.path;
        EXPECT_EQ(sprite->getContentSize().height, c.height) << c.path;
    }
}

// The particle files go through the sheet loader here too, so a particle plist must also be
// acceptable as a sheet.
TEST_F(EngineLoadingTest, EveryPlistLoadsAsASheetAndTheWallHitFramesExist) {
    for (const assetgen::TableEntry& p : assetgen::plistTable()) {
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(p.paths[0], p.paths[1]))
            << p.paths[0];
    }
    // Frames are looked up by bare name, without a path, so they are found only because the loop
    // above has put their sheet into the cache.
    for (const char* name : {"wall_behit_001.png", "wall_behit_003.png", "wall_behit_005.png"}) {
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->getContentSize().width, 96) << name;
    }
}

TEST_F(EngineLoadingTest, ParticleFilesMakeParticleSystems) {
    for (const assetgen::TableEntry& p : assetgen::plistTable()) {
        // These two plists hold frames and no particle values, so they are left out; a further
        // sprite sheet in the table needs its own exception here.
        if (p.paths[0] == PlistsConst::WALL_BEHIT[0] || p.paths[0] == PlistsConst::BATTLE_SHEET[0])
            continue;  // the sprite sheets
        EXPECT_NE(engine::ParticleSystem::create(p.paths[0]), nullptr) << p.paths[0];
    }
}

TEST_F(EngineLoadingTest, LabelsTakeTheFonts) {
    engine::Label* ttf = engine::Label::createWithTTF("Loading", FontsConst::AGENCYB, 32);
    ASSERT_NE(ttf, nullptr);
    // The exact width depends on the font's glyphs, so the test asks only that the text takes up
    // room.
    EXPECT_GT(ttf->getContentSize().width, 0);
    for (const char* fnt : {FontsConst::TITLE, FontsConst::GOLDEN_TITLE, FontsConst::RED_TITLE}) {
        engine::Label* bitmap = engine::Label::createWithBMFont(fnt, "Stage 12: Défense!");
        ASSERT_NE(bitmap, nullptr) << fnt;
        EXPECT_GT(bitmap->getContentSize().width, 0) << fnt;
    }
    // The VIP digits are a character map of 19 by 26 cells starting at '0'.
    engine::Label* digits = engine::Label::createWithCharMap(TexturesConst::VIP_NUMBER, 19, 26, '0');
    ASSERT_NE(digits, nullptr);
    digits->setString("10");
    // Two digits of 19 units each, with no spacing between the cells, make 38.
    EXPECT_EQ(digits->getContentSize().width, 38);
}

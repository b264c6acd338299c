// Every skeleton of the package loads with its atlas and carries the bones and animations that the
// code asks for (collected in the manifest).

#include <gtest/gtest.h>

#include "base/SpinesConst.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TextureAtlas.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Manifest.h"

namespace {

// Reads the packaged skeletons through the engine's own readers and compares them with the
// manifest, with fixed tables of names and with the rows of data/monster.json. The fixture points
// the shared FileUtils at the package before a test body runs, so relative paths resolve there. A
// skeleton is addressed by a pair, atlas path first and JSON path second, and its atlas is loaded
// first because the skeleton reader takes it. ASSERT stops a test where a later step would use a
// null result; EXPECT lets the remaining names be checked.
class SkeletonPackageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR); }

    // Returns null when the atlas cannot be created, so callers assert the result before using it.
    // The read error is reported with EXPECT because ASSERT needs a function that returns void.
    static engine::RefPtr<engine::SkeletonData> load(const char* const* spine) {
        engine::RefPtr<engine::TextureAtlas> atlas = engine::TextureAtlas::createFromFile(spine[0]);
        if (!atlas) return nullptr;
        engine::SkeletonReadResult read = engine::SkeletonJson(1.0f).readFile(spine[1], atlas.get());
        EXPECT_TRUE(read.error.empty()) << spine[1] << ": " << read.error;
        return read.data;
    }
};

}  // namespace

// Does not go through load() because it also needs the atlas pages. A failed ASSERT inside the
// loop leaves the whole test, not just the current skeleton.
TEST_F(SkeletonPackageTest, EverySkeletonHasTheManifestsBonesAndAnimations) {
    std::string error;
    auto manifest = assetgen::Manifest::load(std::string(QV_SOURCE_DIR) + "/assets/manifest", &error);
    ASSERT_TRUE(manifest) << error;
    for (const assetgen::TableEntry& spine : assetgen::spineTable()) {
        const std::string& json = spine.paths[1];
        SCOPED_TRACE(json);
        engine::RefPtr<engine::TextureAtlas> atlas = engine::TextureAtlas::createFromFile(spine.paths[0]);
        ASSERT_TRUE(atlas);
        // The picture is decoded to compare its real size with the one the atlas states; a picture
        // resized without its atlas would leave the regions pointing at the wrong pixels.
        for (const engine::AtlasPage& page : atlas->getPages()) {
            engine::Image picture;
            ASSERT_TRUE(picture.loadPNG(engine::FileUtils::getInstance().getContents(page.path).value_or("")))
                << page.path;
            EXPECT_EQ(picture.width(), page.width) << page.path;
            EXPECT_EQ(picture.height(), page.height) << page.path;
        }
        engine::SkeletonReadResult read = engine::SkeletonJson(1.0f).readFile(json, atlas.get());
        ASSERT_TRUE(read.data) << read.error;
        const assetgen::ManifestEntry* entry = manifest->find("skeleton", json);
        ASSERT_NE(entry, nullptr);
        for (const std::string& bone : entry->list("bones")) {
            // Index 0 is a valid bone, so a missing one shows as a negative index.
            EXPECT_GE(read.data->findBoneIndex(bone), 0) << bone;
        }
        for (const assetgen::NamedAnimation& wanted : assetgen::Manifest::animations(*entry, json)) {
            const engine::SkeletonClip* animation = read.data->findAnimation(wanted.name);
            ASSERT_NE(animation, nullptr) << wanted.name;
            // EXPECT_FLOAT_EQ tolerates 4 units in the last place, so rounding in the cast to
            // float does not fail the test.
            EXPECT_FLOAT_EQ(animation->duration, static_cast<float>(wanted.seconds)) << wanted.name;
        }
    }
}

// What the screens and the battle ask of particular skeletons, independently of the manifest.
TEST_F(SkeletonPackageTest, TheCodesAsksAreMet) {
    // Rows point at the SpinesConst arrays instead of repeating the paths, so a changed constant
    // is what gets loaded. An empty bones list asks for nothing beyond the animations.
    struct Case {
        const char* const* spine;
        std::vector<const char*> animations;
        std::vector<const char*> bones;
    } cases[] = {
        {SpinesConst::JIQIANG_01, {"jiqiang_01"}, {"paoshen"}},
        {SpinesConst::LEISHE_04, {"leishe_04"}, {"paoshen"}},
        {SpinesConst::DIANJITA_03, {"dianjita_03"}, {"paoshen"}},
        {SpinesConst::DIANTA_ATTACK, {"1_play"}, {}},
        {SpinesConst::LASER_BEAM,
         {"atk_01", "atk_02", "jiguang_hit", "jiguang_juqi", "jiguang_xunhuan_skill", "jiguang_xiaosan_skill"},
         {}},
        {SpinesConst::DOG, {"walk", "std", "att", "hit", "die"}, {}},
        {SpinesConst::RPG_EXPLODE, {"effect"}, {}},
        {SpinesConst::EXPLODE, {"animation"}, {}},
        {SpinesConst::RANSHAODAN, {"chuxian_play", "xunhuan_play"}, {}},
        {SpinesConst::NUCLEAR_BOMB, {"hedan_play", "moguyun_play"}, {}},
        {SpinesConst::UI_COVER, {"qian", "zhong", "hou"}, {}},
        {SpinesConst::COVER_LOGO, {"chuxian_play", "xunhuan_play", "guangxian_play"}, {}},
        {SpinesConst::UI_GAMEOVER, {"shengli_play", "shibai_play"}, {}},
        {SpinesConst::CHAMPIONSHIP_OVER, {"jiesuan_play", "tongguan_play"}, {}},
        {SpinesConst::MOFANG_EFFECTS, {"jiqiangpao_play", "dianta_play", "shengxing_play", "jinhua_play"}, {}},
        {SpinesConst::SLOT_EFFECTS, {"kaitou_play", "qianban_play", "jinse_play", "lanse_play"}, {}},
        {SpinesConst::UI_FRAGMENT_FRAME, {"1ji", "2ji", "3ji"}, {}},
        {SpinesConst::UI_CRYSTAL, {"zuanshi_Play", "jinbi_Play"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spine[1]);
        engine::RefPtr<engine::SkeletonData> data = load(c.spine);
        ASSERT_TRUE(data);
        for (const char* name : c.animations) EXPECT_TRUE(data->findAnimation(name)) << name;
        for (const char* name : c.bones) EXPECT_GE(data->findBoneIndex(name), 0) << name;
    }
    // The cover scene also loads the second page of its skeleton by name.
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist("spines/ui/ui_cover2.png"));
}

// The cover's three layers are one skeleton: each layer's animation shows its own picture, and
// the logo's light shows the light without the logo.
TEST_F(SkeletonPackageTest, EachAnimationShowsThePicturesItIsMeantTo) {
    // The length of shown is also the number of slots the animation must key: three for UI_COVER,
    // two for COVER_LOGO.
    struct Case {
        const char* const* spine;
        const char* animation;
        std::vector<std::string> shown;  // in slot order; "" for a hidden slot
    } cases[] = {
        {SpinesConst::UI_COVER, "hou", {"ui_cover", "", ""}},
        {SpinesConst::UI_COVER, "qian", {"", "ui_cover_page2", ""}},
        {SpinesConst::UI_COVER, "zhong", {"", "", "ui_cover_page3"}},
        {SpinesConst::COVER_LOGO, "xunhuan_play", {"cover_logo", ""}},
        {SpinesConst::COVER_LOGO, "guangxian_play", {"", "cover_logo_page2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spine[1]) + " " + c.animation);
        engine::RefPtr<engine::SkeletonData> data = load(c.spine);
        ASSERT_TRUE(data);
        const engine::SkeletonClip* animation = data->findAnimation(c.animation);
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->slots.size(), c.shown.size());
        for (const engine::SlotTimelines& slot : animation->slots) {
            // Exactly one key means that the slot's picture does not switch during the animation.
            ASSERT_EQ(slot.attachment.size(), 1u);
            // The slot's own index picks the expected name, so the timelines may come in any
            // order: for "hou", slot 0 must show ui_cover and slots 1 and 2 nothing. at() throws
            // on an index outside the row.
            EXPECT_EQ(slot.attachment[0].name, c.shown.at(static_cast<size_t>(slot.slot)));
        }
    }
}

// Takes its skeletons from the monster data, so a row added there is covered without a change
// here.
TEST_F(SkeletonPackageTest, EveryMonsterSkeletonPlaysTheBasicBehaviours) {
    engine::JsonParseResult monsters =
        engine::parseJson(engine::FileUtils::getInstance().getContents("data/monster.json").value_or(""));
    ASSERT_TRUE(monsters.ok) << monsters.error;
    for (size_t i = 0; i < monsters.root.size(); ++i) {
        std::string file(monsters.root.at(i).find("animations")->find("file")->text());
        SCOPED_TRACE(file);
        // The data names only the JSON file; the atlas is expected beside it under the same base
        // name, so a/b.json gives a/b.atlas.
        std::string atlas = file.substr(0, file.rfind('.')) + ".atlas";
        // The pointers borrow from atlas and file, so both strings must outlive the call to
        // load().
        const char* spine[] = {atlas.c_str(), file.c_str()};
        engine::RefPtr<engine::SkeletonData> data = load(spine);
        ASSERT_TRUE(data);
        for (const char* name : {"std", "walk", "att", "hit", "die"}) EXPECT_TRUE(data->findAnimation(name)) << name;
    }
}

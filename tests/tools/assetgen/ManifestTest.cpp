/*
 * Checks how the asset manifest is parsed and looked up, using short texts written in the tests
 * and, at the end, the project's own file. Parsing gives either a whole manifest or an error that
 * names the line; lookups then go by kind and path, and the values of the entry found are read
 * with fallbacks for what cannot be used.
 */
#include <gtest/gtest.h>

#include "tools/assetgen/Manifest.h"

using assetgen::Manifest;

TEST(ManifestTest, FirstMatchingLineOfTheKindApplies) {
    std::string error;
    auto manifest = Manifest::parse(
        "# comment line\n"
        "image images/ui/common/exact.png size=460x128 shape=frame  # trailing comment\n"
        "sound images/ui/common/*.png seconds=1\n"
        "image images/ui/*.png size=96x96\n"
        "image images/ui/icons/*.png size=10x10\n",
        &error);
    ASSERT_TRUE(manifest) << error;
    struct Case {
        const char* path;
        int width;
        int line;  // 0: no entry
    } cases[] = {
        {"images/ui/common/exact.png", 460, 2},
        {"images/ui/common/other.png", 96, 4},
        {"images/ui/icons/item/deep.png", 96, 4},  // "*" crosses folders, the earlier line wins
        {"images/game/x.png", 0, 0},
    };
    for (const Case& c : cases) {
        const assetgen::ManifestEntry* entry = manifest->find("image", c.path);
        if (c.line == 0) {
            EXPECT_EQ(entry, nullptr) << c.path;
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.path;
        EXPECT_EQ(entry->line, c.line) << c.path;
        EXPECT_EQ(entry->size("size")->width, c.width) << c.path;
    }
    EXPECT_EQ(manifest->find("image", "images/ui/common/exact.png")->text("shape"), "frame");
}

TEST(ManifestTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"image a.png size=1x1\npicture b.png size=2x2\n", "line 2: unknown kind \"picture\""},
        {"image\n", "line 1: image without a path"},
        {"\n\nsound a.mp3 seconds\n", "line 3: \"seconds\" is not key=value"},
        {"sound a.mp3 =1\n", "line 1: \"=1\" is not key=value"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Manifest::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ManifestTest, ValuesAreReadSafely) {
    std::string error;
    auto manifest = Manifest::parse(
        "skeleton spines/weapon/cannon/sandan_02.json size=0x5 big=5000x10 odd=3x4x5 n=abc "
        "anims=@name:0.4,walk,bad:-1,att:0.25 bones=paoshen,,head\n",
        &error);
    ASSERT_TRUE(manifest) << error;
    const assetgen::ManifestEntry& e = *manifest->find("skeleton", "spines/weapon/cannon/sandan_02.json");
    EXPECT_FALSE(e.size("size"));  // a zero side
    EXPECT_FALSE(e.size("big"));   // beyond the largest picture
    EXPECT_FALSE(e.size("odd"));
    EXPECT_FALSE(e.size("missing"));
    // "abc" is not a number, so the caller's default comes back.
    EXPECT_EQ(e.number("n", 7), 7);
    // The empty name between the two commas is dropped.
    EXPECT_EQ(e.list("bones"), (std::vector<std::string>{"paoshen", "head"}));
    auto anims = Manifest::animations(e, "spines/weapon/cannon/sandan_02.json");
    ASSERT_EQ(anims.size(), 4u);
    // "@name" becomes the file's name without its folders and extension.
    EXPECT_EQ(anims[0].name, "sandan_02");
    EXPECT_DOUBLE_EQ(anims[0].seconds, 0.4);
    EXPECT_EQ(anims[1].name, "walk");
    EXPECT_DOUBLE_EQ(anims[1].seconds, 1);  // no length given
    EXPECT_DOUBLE_EQ(anims[2].seconds, 1);  // a length that is not positive
    EXPECT_DOUBLE_EQ(anims[3].seconds, 0.25);
}

// The parser's own message is printed on failure, so a bad line in the project's manifest can be
// found from here.
TEST(ManifestTest, TheProjectManifestLoads) {
    std::string error;
    EXPECT_TRUE(Manifest::load(std::string(QV_SOURCE_DIR) + "/assets/manifest", &error)) << error;
}

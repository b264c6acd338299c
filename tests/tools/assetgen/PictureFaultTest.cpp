// What keeps a picture from being a figure of its own is found and named, line by line.

#include <gtest/gtest.h>

#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Pictures.h"

namespace {

// Feeds one-line manifests to pictureFault and compares the whole message, the line number
// included; a sound picture gives an empty one. A caption is accepted as such, as VICTORY shows,
// but not when it repeats the file's stem, as "close" does for close.png. Reading a set's number
// from a file name is tested separately.
TEST(PictureFaultTest, APictureNeedsAFigureAndNoNameOnIt) {
    struct Case {
        const char* line;
        const char* fault;  // empty for a sound picture
    } cases[] = {
        {"image a/close.png size=8x8 figure=round_button icon=glyph_cross", ""},
        {"image a/close.png size=8x8 figure=ribbon caption=VICTORY", ""},
        {"image a/close.png size=8x8", "a/close.png: no figure (manifest line 1)"},
        {"image a/close.png size=8x8 shape=round", "a/close.png: no figure (manifest line 1)"},
        {"image a/close.png size=8x8 figure=teapot", "a/close.png: no figure \"teapot\" (manifest line 1)"},
        {"image a/close.png size=8x8 figure=badge icon=teapot", "a/close.png: no icon \"teapot\" (manifest line 1)"},
        {"image a/close.png size=8x8 figure=badge caption=close",
         "a/close.png: the file's name written on it (manifest line 1)"},
    };
    for (const Case& c : cases) {
        std::optional<assetgen::Manifest> manifest = assetgen::Manifest::parse(c.line, nullptr);
        ASSERT_TRUE(manifest) << c.line;
        EXPECT_EQ(assetgen::pictureFault("a/close.png", manifest->find("image", "a/close.png")), c.fault) << c.line;
    }
    // A picture without an entry arrives as a null pointer and gets a message of its own, with no
    // line number to give.
    EXPECT_EQ(assetgen::pictureFault("a/close.png", nullptr), "a/close.png: no manifest line");
}

TEST(PictureFaultTest, TheNumberOfASetIsTheLastNumberInTheName) {
    EXPECT_EQ(assetgen::numberInName("images/ui/icons/metal/metal_07.png"), 7);
    // Digits are read as one decimal number: 101 stays whole, and the leading zero of metal_07
    // above drops away. A name without digits gives 0.
    EXPECT_EQ(assetgen::numberInName("images/ui/icons/head/head_icon_101.png"), 101);
    EXPECT_EQ(assetgen::numberInName("images/ui/home/home_bg_1_1.png"), 1);
    EXPECT_EQ(assetgen::numberInName("images/ui/icons/vip/vip10.png"), 10);
    EXPECT_EQ(assetgen::numberInName("images/ui/common/common_popup_close.png"), 0);
}

}  // namespace

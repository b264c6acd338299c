// A picture set into a slot through a skin of the node's own, drawn for real.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GameGLTest.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineData.h"
#include "engine/skeleton/SkeletonWriter.h"

namespace {

using test_support::channel;

// Colours as 0xRRGGBBAA; black is what the empty scene shows.
constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF;

// Compares the three colour channels with a tolerance of 2 and leaves alpha out.
bool near(uint32_t a, uint32_t b) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(channel(a, i) - channel(b, i)) > 2) return false;
    }
    return true;
}

// A skeleton whose slot "body" shows a red 16 x 16 picture stretched twice as wide (32 x 16 around
// the bone), the node at (64, 64).
class SkeletonSkinDrawTest : public test_support::GameGLTest {
protected:
    void SetUp() override {
        GameGLTest::SetUp();
        // A failed assertion or a skip in the base SetUp returns from that function alone, so it
        // has to be checked here before going on without a context.
        if (HasFatalFailure() || IsSkipped()) return;
        folder = ::testing::TempDir() + "qv_skin_draw_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(folder);
        auto atlas = engine::makeRef<engine::TextureAtlas>();
        atlas->addPage("skin.png", 16, 16);
        atlas->addRegion({.name = "body", .page = 0, .x = 0, .y = 0, .width = 16, .height = 16});
        auto data = engine::makeRef<engine::SkeletonData>();
        const int root = data->addBone({.name = "root"});
        const int slot = data->addSlot({.name = "body", .bone = root, .attachment = "body"});
        // The doubled scaleX turns 16 x 16 into 32 x 16. With the node at (64, 64) the picture
        // covers x 48 to 80 and y 56 to 72, which the sample points below rely on.
        data->addSkin("default").setAttachment(
            slot, {.name = "body", .regionName = "body", .scaleX = 2, .width = 16, .height = 16});
        // These streams are temporaries that close at the end of their statements, so the files
        // are complete before the skeleton is loaded from them.
        std::ofstream(folder + "skin.atlas") << engine::writeAtlasText(*atlas);
        std::ofstream(folder + "skin.json") << engine::writeSkeletonJson(*data);
        std::vector<uint8_t> red(16 * 16 * 4);
        // The buffer starts zeroed, so setting the first and last byte of each pixel gives opaque
        // red.
        for (size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 255;
        std::ofstream(folder + "skin.png", std::ios::binary) << engine::Image(16, 16, std::move(red)).encodePNG();

        node = SkeletonAnimationExt::create(SpineData::create(folder + "skin.json", 1.0f));
        ASSERT_NE(node, nullptr);
        node->setPosition(64, 64);
        scene->addChild(node);
    }
    // The base teardown goes first, so the folder is deleted after the scene has been dealt with.
    void TearDown() override {
        GameGLTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    // A plain pointer: the scene holds the node once it is added, so use it in the test body and
    // not after teardown.
    SkeletonAnimationExt* node = nullptr;
};

TEST_F(SkeletonSkinDrawTest, TheNewPictureTakesTheOldAttachmentsPlace) {
    engine::Image before = frame();
    // The right edge is at 80: 78 lies inside and 82 outside. An unstretched picture would end at
    // 72 and fail the first check.
    EXPECT_TRUE(near(at(before, 78, 64), kRed));
    EXPECT_TRUE(near(at(before, 82, 64), kBlack));

    // The new texture is 4 x 4, far smaller than the old picture, so a node that used the
    // texture's own size would miss the points at 78 and 70.
    ASSERT_TRUE(node->changeSkin("blue", "body", test_support::solidTexture("blue", 4, 4, kBlue)));
    engine::Image after = frame();
    EXPECT_TRUE(near(at(after, 64, 64), kBlue));
    EXPECT_TRUE(near(at(after, 78, 64), kBlue));  // stretched over the old 32 x 16
    EXPECT_TRUE(near(at(after, 64, 70), kBlue));
    EXPECT_TRUE(near(at(after, 82, 64), kBlack));
    // The top edge is at 72, so 74 must stay black: the height is kept as well as the width.
    EXPECT_TRUE(near(at(after, 64, 74), kBlack));

    // Back to the default skin: the red picture again.
    node->setSkin(std::string());
    EXPECT_TRUE(near(at(frame(), 78, 64), kRed));
}

}  // namespace

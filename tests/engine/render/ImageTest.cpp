#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine {
namespace {

TEST(Image, PNGRoundTripKeepsEveryChannel) {
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 1, 2, 3, 4, 9, 8, 7, 6};
    Image image(3, 2, rgba);
    std::string png = image.encodePNG();
    ASSERT_FALSE(png.empty());
    Image back;
    ASSERT_TRUE(back.loadPNG(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.data(), rgba);
    EXPECT_EQ(back.pixel(1, 0), 0x00FF0080u);
    EXPECT_EQ(back.pixel(0, 1), 0x0A141E28u);
    EXPECT_EQ(back.pixel(5, 5), 0u);

    std::string path = ::testing::TempDir() + "image_roundtrip_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(image.savePNG(path));
    Image fromFile;
    ASSERT_TRUE(fromFile.loadPNGFile(path));
    EXPECT_EQ(fromFile.data(), rgba);
    std::remove(path.c_str());
}

TEST(Image, RefusesBadInput) {
    Image image;
    EXPECT_FALSE(image.loadPNG("definitely not a png"));
    EXPECT_TRUE(image.empty());
    std::string truncated = Image(4, 4, std::vector<uint8_t>(64, 7)).encodePNG();
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(image.loadPNG(truncated));
    EXPECT_FALSE(image.loadPNGFile("/no/such/file.png"));
    Image mismatched(2, 2, std::vector<uint8_t>(3));
    EXPECT_TRUE(mismatched.empty());
    EXPECT_TRUE(mismatched.encodePNG().empty());
}

}  // namespace
}  // namespace engine

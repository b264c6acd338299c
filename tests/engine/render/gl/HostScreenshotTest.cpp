// The host draws off-screen and writes its last frame when asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderTestFixture.h"
#include "engine/render/Image.h"

#ifdef QV_HOST_BINARY
namespace engine {
namespace {

TEST(HostScreenshot, WritesTheFrameAfterTheGivenFrames) {
    QV_REQUIRE_GL();
    std::string shot = test_support::scratchDir() + "host_shot.png";
    std::string writable = test_support::scratchDir() + "writable";
    std::string command = std::string(QV_HOST_BINARY) + " --demo --frames 5 --window 320x180 --package " +
                          QV_PACKAGE_DIR + " --writable " + writable + " --screenshot " + shot + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Image image;
    ASSERT_TRUE(image.loadPNGFile(shot));
    EXPECT_EQ(image.width(), 320);
    EXPECT_EQ(image.height(), 180);
    // The frame is fully opaque.
    EXPECT_EQ(image.pixel(160, 90) & 0xFF, 0xFFu);
    // Without a file the option is refused.
    EXPECT_NE(std::system((std::string(QV_HOST_BINARY) + " --screenshot > /dev/null 2>&1").c_str()), 0);
    test_support::removeScratchDir();
}

}  // namespace
}  // namespace engine
#endif

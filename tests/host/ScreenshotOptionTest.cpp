/*
 * Checks that --screenshot takes the next argument as its file, stays empty when it is not given,
 * and is refused with a message when no file follows.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(HostOptions, ScreenshotTakesAFile) {
    std::string error;
    auto o = host::parseHostOptions({"--frames", "3", "--screenshot", "/tmp/shot.png"}, &error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(o->screenshot, "/tmp/shot.png");
    EXPECT_EQ(o->frames, 3);
    EXPECT_TRUE(host::parseHostOptions({}, &error)->screenshot.empty());
    EXPECT_FALSE(host::parseHostOptions({"--screenshot"}, &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace

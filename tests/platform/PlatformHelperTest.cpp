#include <gtest/gtest.h>

#include "platform/PlatformHelper.h"

namespace {

TEST(PlatformHelper, Md5GivesLowerCaseHex) {
    EXPECT_EQ(PlatformHelper::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(PlatformHelper::md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace

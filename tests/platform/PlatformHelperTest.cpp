#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/PlatformHelper.h"

namespace {

TEST(PlatformHelper, Md5GivesLowerCaseHex) {
    EXPECT_EQ(PlatformHelper::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(PlatformHelper::md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(PlatformHelper, NativeUuidsAreRandomVersion4) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string id = PlatformHelper::getNewUUID();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(PlatformHelper, ARegisteredSourceIsAskedFirst) {
    PlatformHelper::setUUIDSource([] { return std::string("from-platform"); });
    EXPECT_EQ(PlatformHelper::getNewUUID(), "from-platform");
    PlatformHelper::setUUIDSource([] { return std::string(); });
    EXPECT_EQ(PlatformHelper::getNewUUID().size(), 36u) << "an empty answer falls back to a native id";
    PlatformHelper::setUUIDSource(nullptr);
}

}  // namespace

#include "engine/io/FileUtils.h"
#include "engine/io/Gzip.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using test_support::readRaw;
using test_support::TempDir;
using test_support::writeRaw;

std::string sampleText(std::size_t n) {
    std::string s;
    s.reserve(n);
    unsigned x = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s += static_cast<char>("{}[]\":,0123456789abcdef"[(x >> 16) % 23]);
    }
    return s;
}

TEST(Gzip, CompressesAndInflatesBackByteForByte) {
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, std::size_t{1} << 20}) {
        SCOPED_TRACE(n);
        const std::string text = sampleText(n);
        const std::string packed = engine::compressGzip(text);
        EXPECT_TRUE(engine::isGzipData(packed));
        auto back = engine::inflateGzip(packed, n);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
}

TEST(Gzip, OutputLargerThanTheCapFails) {
    const std::string packed = engine::compressGzip(std::string(100000, 'a'));
    std::string error;
    EXPECT_TRUE(engine::inflateGzip(packed, 100000).has_value());
    EXPECT_FALSE(engine::inflateGzip(packed, 99999, &error).has_value());
    EXPECT_EQ(error, "inflated data larger than allowed");
}

TEST(Gzip, DamagedOrForeignDataFailsClearly) {
    const std::string packed = engine::compressGzip(sampleText(5000));
    std::string flipped = packed;
    flipped[packed.size() - 6] ^= 0x40;  // inside the CRC of the trailer
    std::string body = packed;
    body[20] ^= 0x55;
    struct Case {
        const char* name;
        std::string data;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "not gzip data"},
        {"plain text", "{\"version\":3}", "not gzip data"},
        {"magic only", "\x1f\x8b", "gzip data truncated"},
        {"truncated", packed.substr(0, packed.size() / 2), "gzip data truncated"},
        {"trailer cut", packed.substr(0, packed.size() - 1), "gzip data truncated"},
        {"bad checksum", flipped, "corrupt gzip data"},
        {"bad body", body, "corrupt gzip data"},
        {"trailing garbage", packed + "xyz", "trailing bytes after the gzip data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(engine::inflateGzip(c.data, 1 << 20, &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(Gzip, ConcatenatedMembersAndZeroPaddingInflate) {
    const std::string joined = engine::compressGzip("first ") + engine::compressGzip("second") + std::string(4, '\0');
    EXPECT_EQ(engine::inflateGzip(joined, 100), "first second");
}

TEST(Gzip, FilesAreWrittenAtomicallyAndReadBack) {
    TempDir dir;
    engine::FileUtils::getInstance().reset();
    engine::FileUtils::getInstance().setWritablePath(dir.path());
    const std::string replay = "{\"version\":3,\"records\":[1,2,3]}";
    ASSERT_TRUE(engine::writeGzipFile("battle.json", replay));
    EXPECT_TRUE(engine::isGzipFile(dir / "battle.json"));
    EXPECT_EQ(engine::inflateGzipFile(dir / "battle.json", 1 << 20, 1 << 20), replay);
    writeRaw(dir / "plain", replay);
    EXPECT_FALSE(engine::isGzipFile(dir / "plain"));
    EXPECT_FALSE(engine::isGzipFile(dir / "missing"));
    std::string error;
    EXPECT_FALSE(engine::inflateGzipFile(dir / "plain", 1 << 20, 1 << 20, &error).has_value());
    EXPECT_EQ(error, "not gzip data");
    EXPECT_FALSE(engine::inflateGzipFile(dir / "battle.json", 4, 1 << 20).has_value());
    engine::FileUtils::getInstance().reset();
}

}  // namespace

#include "base/util/md5.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct DigestCase {
    std::string text;
    const char* digest;
};

TEST(MD5Test, KnownDigests) {
    const std::vector<DigestCase> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Zero bytes are hashed like any other byte.
        {std::string("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        // Many whole blocks in one update.
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const DigestCase& c : cases) {
        EXPECT_EQ(md5(c.text), c.digest) << "text of " << c.text.size() << " bytes";
    }
}

TEST(MD5Test, LengthsAroundThePaddingBoundary) {
    // Digests of runs of 'a', where the padding needs one or two blocks.
    const std::vector<std::pair<size_t, const char*>> cases = {
        {55, "ef1772b6dff9a122358552954ad0df65"},  {56, "3b0c8ac703f828b04c6c197006d17218"},
        {57, "652b906d60af96844ebd21b674f35e93"},  {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},  {65, "c743a45e0d2e6a95cb859adae0248435"},
        {128, "e510683b3f5ffe4093d021808bc6ff70"},
    };
    for (const auto& [length, digest] : cases) {
        EXPECT_EQ(md5(std::string(length, 'a')), digest) << length;
    }
}

TEST(MD5Test, PiecewiseUpdateMatchesWholeText) {
    std::string text;
    for (int i = 0; i < 150; ++i) {
        text.push_back(static_cast<char>((i * 37 + 11) & 0xff));
    }
    const std::string whole = md5(text);
    const std::vector<std::vector<uint32_t>> splits = {
        {0, 150},    {55, 95},       {56, 94},     {63, 87},        {64, 86},  {65, 85},     {0, 0, 150},
        {55, 1, 94}, {56, 8, 0, 86}, {64, 64, 22}, {1, 63, 64, 22}, {120, 30}, {127, 1, 22}, {10, 10, 10, 120},
    };
    for (const std::vector<uint32_t>& pieces : splits) {
        MD5 digest;
        uint32_t offset = 0;
        for (uint32_t piece : pieces) {
            digest.update(text.data() + offset, piece);
            offset += piece;
        }
        ASSERT_EQ(offset, text.size());
        EXPECT_EQ(digest.finalize().hexdigest(), whole) << "first piece " << pieces[0];
    }
    // Every two-piece split.
    for (uint32_t cut = 0; cut <= text.size(); ++cut) {
        MD5 digest;
        digest.update(reinterpret_cast<const unsigned char*>(text.data()), cut);
        digest.update(text.data() + cut, static_cast<uint32_t>(text.size()) - cut);
        EXPECT_EQ(digest.finalize().hexdigest(), whole) << "cut at " << cut;
    }
}

TEST(MD5Test, DigestOnlyAfterFinalizeAndFinalizeIsIdempotent) {
    MD5 digest;
    digest.update("abc", 3);
    EXPECT_EQ(digest.hexdigest(), "");
    digest.finalize();
    EXPECT_EQ(digest.hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
    digest.finalize();
    EXPECT_EQ(digest.hexdigest(), "900150983cd24fb0d6963f7d28e17f72");

    std::ostringstream out;
    out << digest;
    EXPECT_EQ(out.str(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Test, Md5TextIsThirtyTwoLowerCaseHexDigits) {
    EXPECT_TRUE(isMd5Text(md5("abc")));
    EXPECT_TRUE(isMd5Text("0123456789abcdef0123456789abcdef"));
    for (const char* bad :
         {"", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f722",
          "900150983CD24FB0D6963F7D28E17F72", "900150983cd24fb0d6963f7d28e17f7g", "900150983cd24fb0d6963f7d28e17f7 "}) {
        EXPECT_FALSE(isMd5Text(bad)) << bad;
    }
}

}  // namespace

// Text conversion and the helper without a VM; the calls into a real JVM are tested with the
// platform bridges (tests/platform/jvm).

#include <gtest/gtest.h>

#include "engine/jni/JniHelper.h"
#include "engine/jni/JniStaticCall.h"
#include "engine/jni/JniText.h"

namespace {

TEST(JniText, Utf8BecomesUtf16WithSurrogatePairsOutsideTheBasicPlane) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xE4\xB8\xAD", u"\u4E2D"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"x\xFFy", u"x\uFFFDy"},
        {"\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // modified UTF-8 halves are refused
    };
    for (const Case& c : cases) EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
}

TEST(JniText, Utf16BecomesStandardUtf8AndLoneSurrogatesAreReplaced) {
    EXPECT_EQ(engine::utf16ToUtf8(u"\xD83D\xDE00 \u4E2D"), "\xF0\x9F\x98\x80 \xE4\xB8\xAD");
    EXPECT_EQ(engine::utf16ToUtf8(u"a\xD83D"), "a\xEF\xBF\xBD");
    EXPECT_EQ(engine::utf16ToUtf8(u"\xDE00z"), "\xEF\xBF\xBDz");
    EXPECT_EQ(engine::utf16ToUtf8(std::u16string(u"\0", 1)), std::string("\0", 1));
}

TEST(JniHelper, WithoutAVmNothingIsFoundAndCallsGiveTheirDefaults) {
    engine::JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(engine::JniHelper::getEnv(), nullptr);
    engine::JniMethodInfo info;
    EXPECT_FALSE(engine::JniHelper::getStaticMethodInfo(info, "com/vostrel/Vostrel", "isVideoAdReady", "()Z"));
    EXPECT_FALSE(engine::JniStaticCall::callBoolean("com/vostrel/Vostrel", "isVideoAdReady", "()Z"));
    EXPECT_EQ(engine::JniStaticCall::callInt("a/B", "c", "()I"), 0);
    EXPECT_EQ(engine::JniStaticCall::callString("a/B", "c", "()Ljava/lang/String;"), std::nullopt);
    engine::JniStaticCall::callVoid("a/B", "c", "(Ljava/lang/String;I)V", "text", 3);
}

}  // namespace

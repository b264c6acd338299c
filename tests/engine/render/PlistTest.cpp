/*
 * Checks the plist parser from text to typed values, then the helpers that read geometry out of
 * strings. parsePlist returns either a value or an error message, and the tests look at the value
 * before using it. Lookups go by key from the root dictionary, with a fallback for keys that are
 * absent. Malformed input must yield no value and a message that says why.
 */
#include "engine/render/Plist.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Plist, ReadsNestedValuesAndEntities) {
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a comment -->
<dict>
  <key>name</key><string>a &amp; b &lt;c&gt; &#233;</string>
  <key>count</key><integer>-12</integer>
  <key>scale</key><real>0.25</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>empty</key><string></string>
  <key>list</key><array><integer>1</integer><dict><key>x</key><real>2.5</real></dict></array>
</dict>
</plist>)";
    PlistParseResult result = parsePlist(text);
    ASSERT_TRUE(result.value) << result.error;
    const PlistValue& root = *result.value;
    // The character reference 233 is U+00E9, which takes the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(root.stringAt("name"), "a & b <c> \xC3\xA9");
    EXPECT_EQ(root.intAt("count"), -12);
    EXPECT_FLOAT_EQ(root.floatAt("scale"), 0.25f);
    EXPECT_TRUE(root.boolAt("on"));
    // The fallback is true, so a false result can come only from the element in the text.
    EXPECT_FALSE(root.boolAt("off", true));
    EXPECT_EQ(root.stringAt("empty"), "");
    // The size is asserted first because the next line indexes the second item.
    ASSERT_EQ(root.find("list")->items().size(), 2u);
    EXPECT_FLOAT_EQ(root.find("list")->items()[1].floatAt("x"), 2.5f);
    EXPECT_EQ(root.find("missing"), nullptr);
    EXPECT_EQ(root.intAt("missing", 7), 7);
}

TEST(Plist, RejectsMalformedDocuments) {
    const char* bad[] = {
        "",
        "<dict></dict>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><integer>x</integer></plist>",
        "<plist><string>unterminated</plist>",
        "<plist><string>&bogus;</string></plist>",
        "<plist><blob>1</blob></plist>",
        "<plist><dict><key>a</key><integer>1</integer>",
    };
    for (const char* text : bad) {
        PlistParseResult result = parsePlist(text);
        EXPECT_FALSE(result.value) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
    // These 200 arrays are properly closed, so the document is well formed and has to be refused
    // for its nesting depth alone.
    std::string deep = "<plist>";
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    deep += "</plist>";
    EXPECT_FALSE(parsePlist(deep).value);
}

TEST(Plist, GeometryStrings) {
    float x, y, w, h;
    // A space after a comma is allowed, and 40.5 has an exact float value, so plain equality
    // works.
    ASSERT_TRUE(parsePlistRect("{{2,4},{30, 40.5}}", x, y, w, h));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 40.5f);
    float a, b;
    ASSERT_TRUE(parsePlistPair("{-1,2}", a, b));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 2);
    // A pair needs both numbers, and a rectangle fails as a whole when one of its four is not a
    // number.
    EXPECT_FALSE(parsePlistPair("{1}", a, b));
    EXPECT_FALSE(parsePlistRect("{{1,2},{3,x}}", x, y, w, h));
}

}  // namespace
}  // namespace engine

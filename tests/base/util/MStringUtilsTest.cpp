#include "base/util/MStringUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(MStringUtilsTest, ToInt32ReadsLikeAtoi) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"42abc", 42},
        {"-7", -7},
        {" 13", 13},
        {"\t\n+8x", 8},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"0x1F", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::numeric_limits<int32_t>::max()},  // saturates
        {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
        {"\xC2\xA0"
         "5",
         0},  // a non-ASCII space is not white space
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(MStringUtils::toInt32(text), expected) << '"' << text << '"';
    }
}

TEST(MStringUtilsTest, ToInt64AndFloatingReadLeadingDecimalNumber) {
    EXPECT_EQ(MStringUtils::toInt64(" 9223372036854775807 tail"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(MStringUtils::toInt64("99999999999999999999"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(MStringUtils::toInt64("-12"), -12);

    const std::vector<std::pair<std::string, double>> cases = {
        {"3.25", 3.25},
        {"  -0.5x", -0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2E-2", 0.02},
        {"7e", 7.0},
        {"7e+", 7.0},
        {"abc", 0.0},
        {"", 0.0},
        {".", 0.0},
        {"0x10", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"-infinity", 0.0},
        {"1e999", std::numeric_limits<double>::max()},
        {"-1e999", -std::numeric_limits<double>::max()},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(MStringUtils::toDouble(text), expected) << '"' << text << '"';
    }
    EXPECT_EQ(MStringUtils::toFloat("0.1"), 0.1f);
    EXPECT_EQ(MStringUtils::toFloat("1e39"), std::numeric_limits<float>::max());
    EXPECT_EQ(MStringUtils::toFloat("-1e300"), -std::numeric_limits<float>::max());
    EXPECT_EQ(MStringUtils::toFloat("nan"), 0.0f);
}

TEST(MStringUtilsTest, ConversionsIgnoreTheCLocale) {
    // A locale with a decimal comma, when the machine has one; the neutral format must hold either way.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(MStringUtils::toDouble("1.5"), 1.5);
    EXPECT_EQ(MStringUtils::toString(4.99f), "4.99");
    EXPECT_EQ(MStringUtils::toString("%.1f|%g|%d", 2.5, 0.25, 3), "2.5|0.25|3");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) {
        GTEST_LOG_(INFO) << "no decimal-comma locale installed; checked under the current locale only";
    }
}

TEST(MStringUtilsTest, NumberTexts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {MStringUtils::toString(int32_t{-2147483647 - 1}), "-2147483648"},
        {MStringUtils::toString(int32_t{0}), "0"},
        {MStringUtils::toStringInt64(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
        {MStringUtils::toString(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {MStringUtils::toString(19.99f), "19.99"},
        {MStringUtils::toString(0.1f), "0.1"},
        {MStringUtils::toString(4.99f), "4.99"},
        {MStringUtils::toString(100.0f), "100"},
        {MStringUtils::toString(0.5f), "0.5"},
        {MStringUtils::toString(1234567.0f), "1.23457e+06"},
        {MStringUtils::toString(0.0001), "0.0001"},
        {MStringUtils::toString(0.00001), "1e-05"},
        {MStringUtils::toString(-2.5), "-2.5"},
        {MStringUtils::toString(std::string("as is")), "as is"},
        {MStringUtils::toString("%02d", 7), "07"},
        {MStringUtils::toString("+%d", 15), "+15"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(MStringUtilsTest, FormattedTextIsCutAtTheBuffer) {
    const std::string longText(20000, 'x');
    const std::string result = MStringUtils::toString("%s!", longText.c_str());
    EXPECT_EQ(result.size(), 10239u);
    EXPECT_EQ(result, std::string(10239, 'x'));
    EXPECT_EQ(MStringUtils::toString("%s", std::string(10239, 'y').c_str()).size(), 10239u);
}

TEST(MStringUtilsTest, Trimming) {
    struct Case {
        std::string text;
        std::string left;
        std::string right;
        std::string both;
    };
    const std::vector<Case> cases = {
        {"\t  name \t", "name \t", "\t  name", "name"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"a b", "a b", "a b", "a b"},
        {"\v\f\r\nx\r\n", "x\r\n", "\v\f\r\nx", "x"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // bytes above 0x7F are never white space
    };
    for (const Case& c : cases) {
        std::string left = c.text;
        std::string right = c.text;
        std::string both = c.text;
        EXPECT_EQ(&MStringUtils::ltrim(left), &left);
        MStringUtils::rtrim(right);
        MStringUtils::trim(both);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(both, c.both);
    }
}

TEST(MStringUtilsTest, ReplaceAll) {
    struct Case {
        std::string text, from, to, expected;
    };
    const std::vector<Case> cases = {
        {"a#b#c", "#", "--", "a--b--c"}, {"aaa", "a", "aa", "aaaaaa"},  // searching resumes after the inserted text
        {"abab", "ab", "", ""},          {"xyz", "", "q", "xyz"},      {"aaaa", "aa", "b", "bb"},
    };
    for (Case c : cases) {
        EXPECT_EQ(MStringUtils::replaceAll(c.text, c.from, c.to), c.expected);
    }
}

TEST(MStringUtilsTest, TimeTexts) {
    const std::vector<std::pair<int32_t, std::string>> minuteSecond = {
        {0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {3725, "62:05"}, {6000, "100:00"},
    };
    for (const auto& [seconds, expected] : minuteSecond) {
        EXPECT_EQ(MStringUtils::toTimeStringMinuteSecond(seconds), expected) << seconds;
    }
    const std::vector<std::pair<int32_t, std::string>> hourMinuteSecond = {
        {0, "00:00:00"},
        {3725, "01:02:05"},
        {86399, "23:59:59"},
        {360000, "100:00:00"},
    };
    for (const auto& [seconds, expected] : hourMinuteSecond) {
        EXPECT_EQ(MStringUtils::toTimeStringHourMinuteSecond(seconds), expected) << seconds;
    }
    EXPECT_EQ(MStringUtils::formatTime1(1, 2, 30, ":"), "01:02:30");
    EXPECT_EQ(MStringUtils::formatTime1(10, 0, 123, " - "), "10 - 00 - 123");
    EXPECT_EQ(MStringUtils::formatTime2(9, 10, "h"), "09h10");
    EXPECT_EQ(MStringUtils::formatTime3(0, 5, ":"), "00:05");
}

TEST(MStringUtilsTest, SeperateStringAppendsPieces) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a|b|", {"a", "b"}}, {"", {}}, {"one", {"one"}}, {"a||b", {"a", "", "b"}}, {"|", {""}}, {"|x", {"", "x"}},
    };
    for (const auto& [text, pieces] : cases) {
        std::vector<std::string> list;
        MStringUtils::SeperateString(text, '|', list);
        EXPECT_EQ(list, pieces) << '"' << text << '"';
    }
    std::vector<std::string> list = {"kept"};
    MStringUtils::SeperateString("x|y", '|', list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "x", "y"}));
}

TEST(MStringUtilsTest, CoinAndCrystalTexts) {
    const std::vector<std::pair<int32_t, std::string>> coins = {
        {0, "0"},          {1000, "1000"},      {1001, "1,001"},
        {12345, "12,345"}, {100005, "100,005"}, {999999, "999,999"},
        {1000000, "100W"}, {1234567, "123W"},   {-5, "-5"},
    };
    for (const auto& [n, expected] : coins) {
        EXPECT_EQ(MStringUtils::getCoinString(n), expected) << n;
    }
    const std::vector<std::pair<int32_t, std::string>> crystals = {
        {0, "0"},
        {1000, "1000"},
        {1001, "1,001"},
        {999999, "999,999"},
        {1000000, "1000,000"},
        {1001000, "1,001,000"},
        {2147483647, "2,147,483,647"},
        {-1234, "-1234"},
    };
    for (const auto& [n, expected] : crystals) {
        EXPECT_EQ(MStringUtils::getCrystalString(n), expected) << n;
    }
}

TEST(MStringUtilsTest, LastThreeBytesAndDisplayWidth) {
    EXPECT_EQ(MStringUtils::getLast3Char("abc"), "abc");
    EXPECT_EQ(MStringUtils::getLast3Char("abcd"), "bcd");
    EXPECT_EQ(MStringUtils::getLast3Char(""), "");

    const std::vector<std::pair<std::string, int>> widths = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},          // é is U+00E9: one unit, not above 255
        {"\xC4\x80", 2},          // U+0100
        {"a\xE4\xB8\xAD", 3},     // a + 中
        {"\xF0\x9F\x98\x80", 4},  // outside the BMP: two units
        {"\xC3", 0},              // cut short
        {"a\x80", 0},             // stray continuation byte
        {"\xC0\xAF", 0},          // overlong
        {"\xED\xA0\x80", 0},      // a surrogate
    };
    for (const auto& [text, width] : widths) {
        EXPECT_EQ(MStringUtils::calcStringWidth(text), width) << text.size() << " bytes";
    }
}

}  // namespace

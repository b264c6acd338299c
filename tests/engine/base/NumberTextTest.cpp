/*
 * Checks the conversions between text and numbers: prefix parsing of doubles and 64-bit integers,
 * saturating conversion, and shortest formatting. Double parsing is held to strtod, first on
 * chosen texts and then on random ones, comparing both the value and the number of characters
 * consumed. Further tests cover what strtod cannot offer, namely views that end without a
 * terminator and independence from the C locale. The last test sends formatted text back through
 * the parser.
 */
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

using engine::formatDoubleShortest;
using engine::parseDoublePrefix;
using engine::parseInt64Prefix;
using engine::saturatingDoubleToInt64;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The value and the consumed length must be those of strtod (the tests run in the C locale).
TEST(NumberText, DoublePrefixMatchesStrtod) {
    // Many entries stop partway through something that looks like a number. An incomplete exponent
    // is left unread, so "1e+" consumes 1 character, and "infinit" consumes just the 3 of "inf".
    // Others sit on rounding limits: 2.4703282292062328e-324 is just over half the smallest
    // subnormal and rounds up to it, while the same text ending in 7 rounds to zero.
    const char* cases[] = {
        "",
        "   ",
        "x",
        "12",
        "  -3.5e2xyz",
        "+7",
        "+-7",
        "-+7",
        "--1",
        ".5",
        "-.5",
        ".",
        "-.",
        "1.",
        "1e",
        "1e+",
        "1e-2",
        "1E3",
        "12.50",
        "0012",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.2250738585072011e-308",
        "9007199254740993",
        "123456789012345678901234567890",
        "0x",
        "0x1p3",
        "0X1.8P1",
        "-0x10",
        "0xg",
        "0x.8",
        "0x.",
        "0x1p99999",
        "0x-1",
        "0x1.",
        "0x.p1",
        "0x1p",
        "0x1p+",
        "0x8p+-49",
        "0X78EP+-0",
        "0x1P-2x",
        "inf",
        "-inf",
        "INF",
        "infinity",
        "Infinityx",
        "infinit",
        "nan",
        "-nan",
        "NaN",
        "nan(123)",
        "nan(",
        "in",
        "\t\n\v\f\r 42",
        "1,5",
        "0.1",
        "1e21",
        "-0",
        "  +.e1",
        "1e-320",
        "2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "0x1p-1080",
        "0x1p-1074",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "-0x1.fffffffffffffp1023",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(std::string("text: \"") + text + "\"");
        char* end = nullptr;
        double expected = std::strtod(text, &end);
        // No text here is 99 characters long, so a parser that leaves the count unwritten on
        // failure is noticed.
        std::size_t consumed = 99;
        double got = parseDoublePrefix(text, &consumed);
        EXPECT_EQ(consumed, static_cast<std::size_t>(end - text));
        // NaN compares unequal even to itself, so it needs its own branch.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, expected);
            // Equality treats 0 and -0 as the same, so the sign is compared separately.
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        }
    }
}

// Random texts over the characters that numbers are made of, against strtod.
TEST(NumberText, DoublePrefixMatchesStrtodOnRandomTexts) {
    // Repeated characters are drawn more often, which makes number-like texts more likely. The
    // draw below uses sizeof minus 1 to leave out the terminating null.
    const char alphabet[] = "0001123456789999..eE+-+-xXpPabcdfinINtyAF \t(";
    // With a fixed seed and plain remainders instead of a library distribution, the same texts
    // come up on every run and platform.
    std::mt19937 rng(20261226);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int len = static_cast<int>(rng() % 24); len > 0; --len) text += alphabet[rng() % (sizeof alphabet - 1)];
        char* end = nullptr;
        double expected = std::strtod(text.c_str(), &end);
        std::size_t consumed = 0;
        double got = parseDoublePrefix(text, &consumed);
        ASSERT_EQ(consumed, static_cast<std::size_t>(end - text.c_str())) << text;
        if (std::isnan(expected)) {
            ASSERT_TRUE(std::isnan(got)) << text;
        } else {
            ASSERT_EQ(got, expected) << text;
            ASSERT_EQ(std::signbit(got), std::signbit(expected)) << text;
        }
    }
}

TEST(NumberText, DoublePrefixReadsOnlyTheView) {
    std::string backing = "12345";
    // The digits 345 follow the view in memory, so a parser that reads on to the terminator would
    // return 12345.
    EXPECT_EQ(parseDoublePrefix(std::string_view(backing).substr(0, 2)), 12.0);
    EXPECT_EQ(parseDoublePrefix(std::string_view(backing.data(), 0)), 0.0);
}

TEST(NumberText, DoublePrefixIgnoresTheCLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The returned string can be overwritten by the next setlocale call, so it is copied before
    // the loop.
    std::string saved = previous ? previous : "C";
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    bool switched = false;
    for (const char* name : names) {
        if (std::setlocale(LC_NUMERIC, name)) {
            switched = true;
            break;
        }
    }
    // Each attempt failed if this is reached unswitched, so there is no locale to restore before
    // skipping.
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
    // Proves that the switch took effect; otherwise the checks below could pass without testing
    // anything.
    const bool commaLocale = std::strtod("1,5", nullptr) == 1.5;
    double value = parseDoublePrefix("1.5");
    std::size_t consumed = 0;
    double comma = parseDoublePrefix("1,5", &consumed);
    std::string text = formatDoubleShortest(0.25);
    // The locale is restored before the first assertion, because a failing ASSERT returns at once
    // and would leave later tests in the wrong locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(commaLocale) << "the locale does not use a decimal comma";
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(comma, 1.0);
    EXPECT_EQ(consumed, 1u);
    EXPECT_EQ(text, "0.25");
}

TEST(NumberText, Int64Prefix) {
    struct Case {
        const char* text;
        std::int64_t value;
        std::size_t consumed;
    };
    // Consumed counts leading blanks and the sign, but falls to 0 when no digit follows. On
    // overflow the value sticks at the limit while the remaining digits are still consumed, so
    // twenty nines give kMax and 20. Leading zeros do not count towards overflow.
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"+", 0, 0},
        {"12abc", 12, 2},
        {"12.9", 12, 2},
        {"1e3", 1, 1},
        {"  -5", -5, 4},
        {"+8", 8, 2},
        {"\t7", 7, 2},
        {"9007199254740993", 9007199254740993LL, 16},
        {"9223372036854775807", kMax, 19},
        {"9223372036854775808", kMax, 19},
        {"-9223372036854775808", kMin, 20},
        {"-9223372036854775809", kMin, 20},
        {"99999999999999999999", kMax, 20},
        {"-99999999999999999999x", kMin, 21},
        {"000000000000000000000012", 12, 24},
        {"- 5", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::size_t consumed = 99;
        EXPECT_EQ(parseInt64Prefix(c.text, &consumed), c.value);
        EXPECT_EQ(consumed, c.consumed);
    }
}

TEST(NumberText, SaturatingDoubleToInt64) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        std::int64_t out;
    };
    // Fractions are dropped towards zero and NaN gives 0. 9223372036854775808.0 is 2^63, one more
    // than kMax, and a plain cast of it would be undefined behaviour, whereas -2^63 fits exactly.
    // 4294967297 is 2^32 + 1, which a detour through 32 bits would spoil.
    const Case cases[] = {
        {3.9, 3},
        {-3.9, -3},
        {-0.0, 0},
        {1e30, kMax},
        {-1e30, kMin},
        {inf, kMax},
        {-inf, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {9223372036854775808.0, kMax},
        {-9223372036854775808.0, kMin},
        {9223372036854774784.0, 9223372036854774784LL},  // the largest double below 2^63
        {4294967297.0, 4294967297LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(saturatingDoubleToInt64(c.in), c.out);
    }
}

TEST(NumberText, FormatShortest) {
    struct Case {
        double in;
        const char* out;
    };
    // Whole numbers are written out in full, even 1e21. The literal 9007199254740993 is 2^53 + 1,
    // which no double can hold, so it is already ...992 before formatting.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-42.0, "-42"},
        {0.1, "0.1"},
        {12.5, "12.5"},
        {1e21, "1000000000000000000000"},
        {9007199254740993.0, "9007199254740992"},
        {1e-7, "1e-07"},
        {123456.789, "123456.789"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(formatDoubleShortest(c.in), c.out);
    }
}

TEST(NumberText, FormatShortestReadsBack) {
    const double values[] = {0.1,  1.0 / 3.0, 2.0 / 3.0, 1e308, 1.7976931348623157e308, 5e-324,
                             1e22, 123e-20,   -2.5e-5,   0.3,   4503599627370497.5,     1e16};
    for (double v : values) {
        std::string text = formatDoubleShortest(v);
        SCOPED_TRACE(text);
        EXPECT_EQ(parseDoublePrefix(text), v);
        // Whole values must show neither point nor exponent, so 1e308 takes 309 digits.
        // 4503599627370497.5 also lands here: above 2^52 doubles are 1 apart, and it is stored as
        // 4503599627370498.
        if (v == std::trunc(v)) {
            EXPECT_EQ(text.find_first_of("e."), std::string::npos);
        }
    }
}

}  // namespace

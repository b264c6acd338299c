#include "base/util/DataHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/GameRandom.h"

namespace {

TEST(DataHelperTest, Utf8CharLenFromTheFirstByte) {
    const std::vector<std::pair<unsigned char, int>> cases = {
        {'A', 1},  {0x00, 1}, {0x7F, 1}, {0xC3, 2}, {0xDF, 2}, {0xE4, 3}, {0xEF, 3},
        {0xF0, 4}, {0xFF, 4}, {0x85, 2}, {0x9F, 2}, {0xA0, 3}, {0xAF, 3}, {0xB5, 4},
    };
    for (const auto& [byte, length] : cases) {
        EXPECT_EQ(utf8_char_len(static_cast<char>(byte)), length) << static_cast<int>(byte);
    }
}

TEST(DataHelperTest, SplitReadsEveryPieceAsAnInt) {
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"1|2|3", {1, 2, 3}},        {"", {0}}, {"7|", {7, 0}}, {"1||2", {1, 0, 2}}, {" 5", {5}}, {"|", {0, 0}},
        {"-3|x|12abc", {-3, 0, 12}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DataHelper::split(text, '|'), expected) << '"' << text << '"';
    }
    EXPECT_EQ(DataHelper::split("4,5", ','), (std::vector<int>{4, 5}));
}

TEST(DataHelperTest, Utf8LengthByCharacters) {
    const std::string mixed = "a\xC3\xA9\xE4\xB8\xAD";  // a, é, 中: 1 + 2 + 3 bytes
    struct Case {
        std::string text;
        int start;
        int count;
        int bytes;
    };
    const std::vector<Case> cases = {
        {mixed, 0, 2, 3},
        {mixed, 1, 5, 5},  // the walk stops at the end
        {mixed, 0, 3, 6},
        {mixed, 3, 1, 3},
        {"abc", 3, 1, 0},  // start at the end
        {"abc", 0, 0, 0},
        {"abc", -1, 2, 0},
        {"abc", 1, -4, 0},
        {"", 0, 1, 0},
        // A character cut short by the end counts only the bytes that are there.
        {"a\xE4\xB8", 0, 2, 3},
        {"\xF0", 0, 1, 1},
        {"ab\xF0\x9F", 2, 9, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataHelper::getUtf8Length(c.text, c.start, c.count), c.bytes)
            << c.text.size() << " bytes from " << c.start << " for " << c.count;
    }
}

TEST(DataHelperTest, Utf8CutsKeepWholeCharacters) {
    const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";  // 中文字, 9 bytes
    struct Case {
        std::string text;
        int start;
        int limit;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {chinese, 0, 7, chinese.substr(0, 6)},
        {chinese, 0, 9, chinese},
        {chinese, 0, 2, ""},
        {chinese, 3, 100, chinese.substr(3)},
        {chinese, 9, 5, ""},
        {chinese, 12, 5, ""},  // past the end
        {chinese, -1, 5, ""},
        {"abc", 0, -1, ""},
        {"a\xE4\xB8", 0, 10, "a"},  // a character cut short by the end of the text is left out
        {"a\xE4", 0, 2, "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataHelper::substr_utf8(c.text, c.start, c.limit), c.expected)
            << "from " << c.start << " limit " << c.limit;
    }
}

TEST(DataHelperTest, LimitPlayerName) {
    struct Case {
        std::string name;
        bool ellipsis;
        std::string expected;
    };
    const std::string chinese4 = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE5\xAD\x97";  // 12 bytes
    const std::vector<Case> cases = {
        {"abcdefghij", true, "abcdefghij"},
        {"abcdefghijk", true, "abcdefghij..."},
        {"abcdefghijk", false, "abcdefghij"},
        {chinese4, true, chinese4.substr(0, 9) + "..."},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataHelper::limitPlayerName(c.name, c.ellipsis), c.expected);
    }
}

TEST(DataHelperTest, RandomArrayShufflesTheUpperHalfFromTheGameStream) {
    Random& stream = gameRandomStream();
    for (int round = 0; round < 20; ++round) {
        std::vector<int> pair = {1, 2};
        DataHelper::randomArray(pair);
        EXPECT_EQ(pair, (std::vector<int>{2, 1}));
    }

    struct Case {
        std::vector<int> list;
        int draws;
    };
    const std::vector<Case> cases = {{{}, 0}, {{9}, 1}, {{1, 2, 3}, 2}, {{1, 2, 3, 4, 5, 6, 7}, 4}};
    for (const Case& c : cases) {
        stream.setSeed(2024);
        Random reference(2024);
        std::vector<int> expected = c.list;
        const int half = static_cast<int>(expected.size()) / 2;
        for (int i = static_cast<int>(expected.size()) - 1; i >= half; --i) {
            std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(reference.nextInt(half))]);
        }
        std::vector<int> list = c.list;
        DataHelper::randomArray(list);
        EXPECT_EQ(list, expected);
        // Exactly one draw per upper-half element: both streams are now at the same place.
        Random check(2024);
        for (int i = 0; i < c.draws; ++i) {
            check.next(31);
        }
        EXPECT_EQ(stream.nextInt(), check.nextInt()) << c.list.size() << " elements";
    }
}

}  // namespace

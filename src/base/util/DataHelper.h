#pragma once
// Id lists of the configuration tables, UTF-8 measuring and cutting by whole characters, and
// the partial shuffle drawn from the game-wide random stream. Offsets and lengths are bytes.

#include <string>
#include <vector>

// Byte length (1 to 4) of the UTF-8 character that starts with this byte, read from its top
// bits only; a continuation byte is not rejected (0x80-0x9F give 2, 0xA0-0xAF 3, 0xB0-0xBF 4).
int utf8_char_len(char firstByte);

class DataHelper {
public:
    // Each piece between separators read as MStringUtils::toInt32 reads it: "1|2|3" -> [1, 2, 3],
    // "" -> [0], "7|" -> [7, 0]. One element more than there are separators.
    static std::vector<int> split(const std::string& text, char sep);

    // Bytes taken by the first count characters from byte offset start, never more than remain in
    // the text; 0 when start is outside the text or count is below 1.
    static int getUtf8Length(const std::string& text, int start, int count);

    // The longest run of whole characters from byte offset start whose bytes fit in limit.
    // Empty when start is at or past the end (or negative).
    static std::string substr_utf8(const std::string& text, int start, int limit);

    // Names of more than 10 bytes are cut to whole characters within 10 bytes, with "..." when asked.
    static std::string limitPlayerName(const std::string& name, bool addEllipsis);

    // Swaps each element of the upper half, from the last down, with one of the lower half drawn
    // from the game-wide stream: n - n/2 draws for n elements.
    static void randomArray(std::vector<int>& list);
};

/*
 * Turns typed text into a name that can be saved, working on UTF-8 bytes without splitting a
 * character. clean runs the steps in a fixed order: drop malformed bytes and control characters,
 * take the shown text from ColorMarks, remove opening brackets, trim, cut to the character limit
 * and trim again. characterLength is the shared decoder for both the filter and the cut.
 */
#include "screens/home/PlayerNameRules.h"

#include "base/ColorMarks.h"

namespace PlayerNameRules {
namespace {

// The byte length of the well-formed UTF-8 character at text[i], or 0.
size_t characterLength(const std::string& text, size_t i) {
    // Made unsigned because char may be signed, and bytes from 0x80 up would then compare as
    // negative.
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only encode values below 0x80 in two bytes, so
    // two-byte forms need no overlong test further down.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

// C0, DEL and the C1 controls (U+0080 to U+009F).
bool isControl(const std::string& text, size_t i, size_t length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (length == 1) return lead < 0x20 || lead == 0x7F;
    return length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

std::string validCharacters(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i);
        // Only the one bad byte is skipped, so a well-formed character right after a broken lead
        // byte is kept.
        if (length == 0) {
            ++i;
            continue;
        }
        if (!isControl(text, i, length)) out.append(text, i, length);
        i += length;
    }
    return out;
}

void trimSpaces(std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    text.erase(text.find_last_not_of(' ') + 1);
}

}  // namespace

std::string clean(const std::string& typed) {
    std::string text = ColorMarks::parse(validCharacters(typed)).shown;
    // An opening bracket left over could start a mark next to other text.
    std::string unmarked;
    // Going byte by byte is fine here, as the bytes of a multi-byte UTF-8 character are 0x80 or
    // higher and never equal '['.
    for (char c : text) {
        if (c != '[') unmarked.push_back(c);
    }
    trimSpaces(unmarked);
    std::string cut;
    int characters = 0;
    // Counts characters, not bytes, so ten three-byte characters keep all 30 bytes.
    for (size_t i = 0; i < unmarked.size() && characters < MAX_CHARACTERS; ++characters) {
        const size_t length = characterLength(unmarked, i);
        cut.append(unmarked, i, length);
        i += length;
    }
    // The cut can leave a space at the end: "abcdefghi jk" is cut to "abcdefghi " and then becomes
    // "abcdefghi".
    trimSpaces(cut);
    return cut;
}

}  // namespace PlayerNameRules

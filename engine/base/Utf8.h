#pragma once
// UTF-8: reading one sequence, checking and repairing whole texts, code points to and from bytes.
// Well-formed means RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length (1 to 4) of the well-formed sequence at the start of text, its code point in code;
// 0 when text is empty or does not start with one (a cut-short sequence included).
std::size_t readUtf8(std::string_view text, char32_t& code);

// Length (1 to 4) that a lead byte announces by its top bits alone; continuation bytes and
// malformed leads are not rejected (0x80-0x9F give 2, 0xA0-0xAF 3, 0xB0-0xBF and 0xF8-0xFF 4).
int utf8LengthFromLeadBits(unsigned char lead);

// Offset of the first byte that does not start a well-formed sequence, or npos.
std::size_t firstInvalidUtf8(std::string_view text);

// The text with each byte that does not start a well-formed sequence replaced by U+FFFD.
std::string replaceInvalidUtf8(std::string_view text);

// Code points of the text; each byte that does not start a well-formed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// Appends the 1 to 4 bytes of code (surrogates are encoded as they stand).
void appendUtf8(std::string& out, char32_t code);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine

/*
 * Parses numbers out of byte strings and writes numbers, times and grouped amounts back as text,
 * with trimming, replacing and splitting beside them. Integers are parsed in 64 bits and clamped
 * where the result is narrower. Floating-point text is first measured by decimalNumberPrefix, then
 * parsed up to that length, then clamped by saturate. Output avoids the process locale by using
 * std::to_string for integers, a classic-locale stream for floating point and a per-thread locale
 * switch for printf-style formats.
 */
#include "base/util/MStringUtils.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/base/NumberText.h"
#include "engine/base/Utf8.h"

namespace {

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number (sign, digits, fraction, exponent) that starts the text after its
// white space, as a stream extraction would read it; 0 when none starts it. Hexadecimal and the
// inf/nan words are not numbers here.
size_t decimalNumberPrefix(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isAsciiSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Digits are counted on both sides of the point together, so "5." and ".5" are both accepted.
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or a point without any digit is not a number: "-." gives 0.
    if (digits == 0) {
        return 0;
    }
    // The exponent belongs to the number only when a digit follows it. "2e+" therefore has length
    // 1, while "1.5e3x" has length 5.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

// Limits the value before the cast, because converting a double outside the range of float is
// undefined. 1e39 becomes the largest float. For double only the infinities change. NaN fails both
// comparisons and passes through.
template <typename Float>
Float saturate(double value) {
    constexpr double largest = static_cast<double>(std::numeric_limits<Float>::max());
    if (value > largest) {
        return std::numeric_limits<Float>::max();
    }
    if (value < -largest) {
        return -std::numeric_limits<Float>::max();
    }
    return static_cast<Float>(value);
}

std::string formatGeneral(double value) {
    std::ostringstream out;
    // A new stream takes the global C++ locale, which could bring a decimal comma or digit
    // grouping.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::string threeDigits(int32_t value) {
    // Large enough for any int32_t: at most 11 characters and the terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", value);
    return buffer;
}

std::string atLeastTwoDigits(int32_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

// Number of UTF-16 units of a valid UTF-8 text, weighted as calcStringWidth counts them;
// -1 when the text is not valid UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
int weightedUtf16Width(const std::string& text) {
    int width = 0;
    size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint;
        const size_t length = engine::readUtf8(std::string_view(text).substr(i), codePoint);
        // Stopping at length 0 also guarantees progress, since otherwise i would never advance.
        if (length == 0) {
            return -1;
        }
        if (codePoint > 0xFFFF) {
            width += 4;  // two units, both above 255
        } else {
            // U+00E9 counts 1 and U+4E2D counts 2.
            width += codePoint > 255 ? 2 : 1;
        }
        i += length;
    }
    return width;
}

}  // namespace

int32_t MStringUtils::toInt32(const std::string& text) {
    // Parsing in 64 bits first lets the range checks see the excess: "3000000000" gives 2147483647
    // instead of a wrapped value.
    const int64_t value = engine::parseInt64Prefix(text);
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int64_t MStringUtils::toInt64(const std::string& text) { return engine::parseInt64Prefix(text); }

float MStringUtils::toFloat(const std::string& text) { return saturate<float>(toDouble(text)); }

double MStringUtils::toDouble(const std::string& text) {
    // The measured length decides what the parser may see. "0x10" is cut to "0" and "inf" has no
    // prefix, so both give 0.
    const size_t length = decimalNumberPrefix(text);
    if (length == 0) {
        return 0.0;
    }
    return saturate<double>(engine::parseDoublePrefix(std::string_view(text).substr(0, length)));
}

std::string MStringUtils::toString(int32_t value) { return std::to_string(value); }

std::string MStringUtils::toString(int64_t value) { return std::to_string(value); }

std::string MStringUtils::toStringInt64(int64_t value) { return std::to_string(value); }

// Widening to double is exact, and rounding to six digits hides the float's error: 4.99f prints as
// "4.99".
std::string MStringUtils::toString(float value) { return formatGeneral(static_cast<double>(value)); }

std::string MStringUtils::toString(double value) { return formatGeneral(value); }

std::string MStringUtils::toString(const std::string& text) { return text; }

std::string MStringUtils::toString(const char* format, ...) {
    constexpr size_t kBufferSize = 10240;
    std::string buffer(kBufferSize, '\0');
    // The C locale's decimal point, whatever the process locale, for this thread's call only.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // uselocale affects the calling thread only and returns the locale it replaces, which must be
    // put back after formatting. If the C locale could not be created, the thread's current one is
    // used.
    const locale_t previous = cLocale ? uselocale(cLocale) : static_cast<locale_t>(nullptr);
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer.data(), kBufferSize, format, args);
    va_end(args);
    if (previous) uselocale(previous);
    if (written < 0) {
        return std::string();
    }
    // vsnprintf returns the length the whole text would have needed, not the length written. A
    // result of 20000 must therefore be cut to 10239, the last byte being the terminator.
    buffer.resize(static_cast<size_t>(written) < kBufferSize ? static_cast<size_t>(written) : kBufferSize - 1);
    return buffer;
}

std::string& MStringUtils::ltrim(std::string& text) {
    size_t start = 0;
    while (start < text.size() && isAsciiSpace(text[start])) {
        ++start;
    }
    text.erase(0, start);
    return text;
}

std::string& MStringUtils::rtrim(std::string& text) {
    size_t end = text.size();
    while (end > 0 && isAsciiSpace(text[end - 1])) {
        --end;
    }
    text.erase(end);
    return text;
}

// Trimming the end first leaves ltrim fewer bytes to move; a text of white space alone is already
// empty by then.
std::string& MStringUtils::trim(std::string& text) { return ltrim(rtrim(text)); }

std::string& MStringUtils::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would insert without end.
    if (from.empty()) {
        return text;
    }
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Continues after the inserted text, so that replacing "a" with "aa" does not match its
        // own output.
        position += to.size();
    }
    return text;
}

std::string MStringUtils::toTimeStringMinuteSecond(int32_t seconds) {
    const int32_t m = seconds / 60;
    const int32_t s = seconds % 60;
    // Only the last digit is split off, so the part before it may grow: 6000 seconds give m = 100,
    // written as "10" then "0".
    return std::to_string(m / 10) + std::to_string(m % 10) + ":" + std::to_string(s / 10) + std::to_string(s % 10);
}

// Takes the hours off first and splits the remainder: 3725 gives h = 1, r = 125, m = 2, s = 5, so
// "01:02:05".
std::string MStringUtils::toTimeStringHourMinuteSecond(int32_t seconds) {
    const int32_t h = seconds / 3600;
    const int32_t r = seconds % 3600;
    const int32_t m = r / 60;
    const int32_t s = r % 60;
    return std::to_string(h / 10) + std::to_string(h % 10) + ":" + std::to_string(m / 10) + std::to_string(m % 10) +
           ":" + std::to_string(s / 10) + std::to_string(s % 10);
}

// Adjacent separators produce an empty piece: "a,,b," with ',' appends "a", "" and "b".
void MStringUtils::SeperateString(const std::string& text, char sep, std::vector<std::string>& list) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(sep, start);
        if (end == std::string::npos) {
            list.push_back(text.substr(start));
            return;
        }
        list.push_back(text.substr(start, end - start));
        // After a final separator start equals the size, which ends the loop without a trailing
        // empty piece.
        start = end + 1;
    }
}

std::string MStringUtils::getCoinString(int32_t n) {
    if (n > 999999) {
        // Integer division drops the rest instead of rounding: 1239999 gives "123W".
        return std::to_string(n / 10000) + "W";
    }
    // Grouping starts at 1001, which gives "1,001". Negative values also leave here, ungrouped.
    if (n <= 1000) {
        return std::to_string(n);
    }
    // One separator is enough, because n is at most 999999 at this point. The lower group needs
    // its leading zeros: 12005 gives "12,005".
    return std::to_string(n / 1000) + "," + threeDigits(n % 1000);
}

std::string MStringUtils::getCrystalString(int32_t n) {
    std::string suffix;
    // Each pass moves the lowest three digits in front of the suffix. 1234567 leaves 1234 with
    // ",567", then 1 with ",234,567". The strict comparison stops at exactly 1000, and negative
    // values never enter the loop.
    while (n > 1000) {
        suffix = "," + threeDigits(n % 1000) + suffix;
        n /= 1000;
    }
    return std::to_string(n) + suffix;
}

std::string MStringUtils::formatTime1(int32_t a, int32_t b, int32_t c, const std::string& sep) {
    return atLeastTwoDigits(a) + sep + atLeastTwoDigits(b) + sep + atLeastTwoDigits(c);
}

std::string MStringUtils::formatTime2(int32_t a, int32_t b, const std::string& sep) {
    return atLeastTwoDigits(a) + sep + atLeastTwoDigits(b);
}

std::string MStringUtils::formatTime3(int32_t a, int32_t b, const std::string& sep) { return formatTime2(a, b, sep); }

std::string MStringUtils::getLast3Char(const std::string& text) {
    return text.size() < 4 ? text : text.substr(text.size() - 3);
}

int MStringUtils::calcStringWidth(const std::string& text) {
    const int width = weightedUtf16Width(text);
    // Turns the helper's -1 for invalid text into 0, the same result as for an empty text.
    return width < 0 ? 0 : width;
}

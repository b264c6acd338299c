/*
 * Reads numbers from the start of a text and writes doubles as text, without regard to the
 * process's locale. The prefix parsers share a shape: skip white space, take one sign, read the
 * longest number, and report the bytes used. Decimal text goes through from_chars; strtod in a
 * fixed C locale serves hexadecimal text and results out of range.
 */
#include "engine/base/NumberText.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// Written out because the standard isspace depends on the locale and is undefined for negative
// char values.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

locale_t cLocale() {
    // Created once and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// strtod in the C locale over a copy of [begin, end), which holds one complete number pattern.
double strtodC(const char* begin, const char* end) {
    // A string_view need not end in a zero byte; the copy supplies one and keeps strtod from
    // reading past the measured pattern.
    std::string copy(begin, end);
    return strtod_l(copy.c_str(), nullptr, cLocale());
}

}  // namespace

double parseDoublePrefix(std::string_view text, std::size_t* consumed) {
    // Set first, so that each early return below reports that no number was found.
    if (consumed) *consumed = 0;
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* p = start;
    while (p != end && isSpace(*p)) ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end) return 0.0;
    // from_chars reads no sign of its own here: a second sign means no number.
    if (*p == '+' || *p == '-') return 0.0;

    const char* numberEnd = nullptr;
    double value = 0.0;
    // from_chars takes no 0x prefix and would stop after the "0". "0x1.8p3" is measured whole here
    // and gives 1.5 * 8 = 12.
    if (*p == '0' && end - p >= 2 && lower(p[1]) == 'x') {
        // Hexadecimal: the pattern is measured here and read by strtod; it is rare in practice.
        const char* q = p + 2;
        bool digits = false;
        while (q != end && isHexDigit(*q)) {
            ++q;
            digits = true;
        }
        if (q != end && *q == '.') {
            const char* r = q + 1;
            while (r != end && isHexDigit(*r)) {
                ++r;
                digits = true;
            }
            // The point counts only with a digit on either side: "0x1." and "0x.8" include it,
            // "0x." does not.
            if (digits) q = r;
        }
        if (!digits) {
            numberEnd = p + 1;  // just the "0"
        } else {
            if (q != end && lower(*q) == 'p') {
                const char* r = q + 1;
                if (r != end && (*r == '+' || *r == '-')) ++r;
                // An exponent needs at least one digit; in "0x1p+" the number ends before the p,
                // and 3 bytes are consumed.
                if (r != end && isDigit(*r)) {
                    while (r != end && isDigit(*r)) ++r;
                    q = r;
                }
            }
            value = strtodC(p, q);
            numberEnd = q;
        }
    } else {
        char c = lower(*p);
        // Lets through only what can begin a number, inf or nan.
        if (!isDigit(c) && c != '.' && c != 'i' && c != 'n') return 0.0;
        auto r = std::from_chars(p, end, value, std::chars_format::general);
        if (r.ec == std::errc::invalid_argument) return 0.0;
        // from_chars leaves value untouched when out of range but still sets ptr past the number,
        // so strtod supplies the result: "1e999" becomes infinity.
        if (r.ec == std::errc::result_out_of_range) value = strtodC(p, r.ptr);
        numberEnd = r.ptr;
    }
    // Measured from start, so white space and sign are included.
    if (consumed) *consumed = static_cast<std::size_t>(numberEnd - start);
    if (std::isnan(value))
        return negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return negative ? -value : value;
}

std::int64_t parseInt64Prefix(std::string_view text, std::size_t* consumed) {
    if (consumed) *consumed = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= n || !isDigit(text[i])) return 0;
    // Accumulate as a negative number: its range holds the magnitude of the smallest value.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t acc = 0;
    bool saturated = false;
    for (; i < n && isDigit(text[i]); ++i) {
        int digit = text[i] - '0';
        // Keeps walking over the remaining digits, so consumed covers the whole number even when
        // its value no longer fits.
        if (saturated) continue;
        // Tests whether acc * 10 - digit would pass kMin, without computing it. With acc =
        // -922337203685477580, digit 8 has the limit -922337203685477580 and is accepted, giving
        // exactly kMin; digit 9 has the limit -922337203685477579 and saturates.
        if (acc < (kMin + digit) / 10) {
            saturated = true;
        } else {
            acc = acc * 10 - digit;
        }
    }
    if (consumed) *consumed = i;
    if (saturated) return negative ? kMin : std::numeric_limits<std::int64_t>::max();
    if (negative) return acc;
    // The text "9223372036854775808" ends here: negating kMin would overflow, so the largest value
    // is returned.
    if (acc == kMin) return std::numeric_limits<std::int64_t>::max();
    return -acc;
}

std::int64_t saturatingDoubleToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in a double; every double below it converts without overflow.
    constexpr double kTwo63 = 9223372036854775808.0;
    // 2^63 itself is one above the int64 range, hence >=; -2^63 is in range, hence the strict <
    // below.
    if (value >= kTwo63) return std::numeric_limits<std::int64_t>::max();
    if (value < -kTwo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string formatDoubleShortest(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The largest finite double in plain decimal has 309 digits.
    char buffer[400];
    std::to_chars_result r;
    // Holds for integral values, -0.0 included; fixed form keeps exponents out of them.
    if (value == std::trunc(value)) {
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    } else {
        r = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    if (r.ec != std::errc()) return "0";  // cannot happen with this buffer size
    return std::string(buffer, r.ptr);
}

}  // namespace engine

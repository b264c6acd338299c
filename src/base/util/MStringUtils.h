#pragma once
// Conversions between numbers and texts: counts, prices, countdowns, decimal ids of the save
// document. Texts are byte strings; numbers are written and read in the neutral locale (no
// grouping, a full stop as decimal point) whatever the C locale says.

#include <cstdint>
#include <string>
#include <vector>

class MStringUtils {
public:
    // The leading decimal integer as atoi reads it (white space, sign, digits); 0 when none.
    // Values beyond the int range saturate.
    static int32_t toInt32(const std::string& text);
    // The leading number as a stream extraction reads it (white space skipped, decimal only);
    // 0 when none; values beyond the type's range saturate at its largest finite value.
    static int64_t toInt64(const std::string& text);
    static float toFloat(const std::string& text);
    static double toDouble(const std::string& text);

    static std::string toString(int32_t value);
    static std::string toString(int64_t value);
    static std::string toStringInt64(int64_t value);
    // Six significant digits, the shorter of fixed and scientific notation (%g): 4.99, 100, 1.23457e+06.
    static std::string toString(float value);
    static std::string toString(double value);
    static std::string toString(const std::string& text);
    // printf-style with the C locale's decimal point ("2.5", never "2,5"); the result is cut at 10239 bytes.
    static std::string toString(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // In place; white space is the six ASCII characters " \t\n\v\f\r". Each returns the text.
    static std::string& ltrim(std::string& text);
    static std::string& rtrim(std::string& text);
    static std::string& trim(std::string& text);

    // Every occurrence of from, left to right, in place; an empty from changes nothing.
    static std::string& replaceAll(std::string& text, const std::string& from, const std::string& to);

    // "mm:ss", minutes widening past two digits as needed: 3725 -> "62:05".
    static std::string toTimeStringMinuteSecond(int32_t seconds);
    // "hh:mm:ss", hours widening as needed: 360000 -> "100:00:00".
    static std::string toTimeStringHourMinuteSecond(int32_t seconds);

    // Appends each piece up to a separator, as a line reader would with sep as the line end: no
    // piece after a final separator, none for the empty text. The list is not cleared.
    static void SeperateString(const std::string& text, char sep, std::vector<std::string>& list);

    // 1000000 -> "100W", 1000 -> "1000", 12345 -> "12,345".
    static std::string getCoinString(int32_t n);
    // Groups of three from the right while the rest is above 1000: 1001000 -> "1,001,000",
    // 1000000 -> "1000,000".
    static std::string getCrystalString(int32_t n);

    // Each value with a "0" in front when it is up to 9, joined by sep: (1, 2, 30, ":") -> "01:02:30".
    static std::string formatTime1(int32_t a, int32_t b, int32_t c, const std::string& sep);
    static std::string formatTime2(int32_t a, int32_t b, const std::string& sep);
    static std::string formatTime3(int32_t a, int32_t b, const std::string& sep);

    // The last 3 bytes, or the whole text when it is shorter than 4 bytes.
    static std::string getLast3Char(const std::string& text);

    // Display width in half-width units: each UTF-16 unit above 255 counts 2, any other 1;
    // 0 for text that is not valid UTF-8.
    static int calcStringWidth(const std::string& text);
};

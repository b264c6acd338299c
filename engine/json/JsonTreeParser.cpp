#include "engine/json/JsonTreeParser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/base/NumberText.h"
#include "engine/base/Utf8.h"
#include "engine/json/JsonNodeData.h"
#include "engine/json/JsonScan.h"
#include "engine/json/JsonTreeBuilder.h"

namespace engine {
namespace {

using json_scan::isBlank;
#if defined(__SSE2__)
using json_scan::blankMask;
using json_scan::stringStopMask;
#endif

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits at s (at least four bytes are there).
inline bool readHex4(const char* s, char32_t& code) {
    code = 0;
    for (int i = 0; i < 4; ++i) {
        const int v = hexValue(s[i]);
        if (v < 0) return false;
        code = code << 4 | static_cast<char32_t>(v);
    }
    return true;
}

// The correctly rounded value of digits * 10^exponent when one rounding step gives it: the digits
// fit a double exactly and 10^exponent is an exact double.
inline bool exactDecimal(std::uint64_t digits, int exponent, double& value) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return false;
    value = static_cast<double>(digits);
    value = exponent < 0 ? value / kPowersOfTen[-exponent] : value * kPowersOfTen[exponent];
    return true;
}

class TreeParser {
public:
    TreeParser(std::string_view text, bool strict, const JsonLimits& limits)
        : p_(text.data()),
          end_(text.data() + text.size()),
          strict_(strict),
          maxDepth_(limits.maxDepth),
          tree_(limits.maxValues) {}

    // Refuses white space outside strings and records where the value of the first top-level
    // member of that name stands.
    void setCompact(std::string_view memberName) {
        compact_ = true;
        memberName_ = memberName;
    }
    const char* memberBegin() const { return memberBegin_; }
    const char* memberEnd() const { return memberEnd_; }

    std::optional<JsonNode> run();

private:
    // White space (and comments when relaxed); false when the text cannot be settled here.
    bool skipBlanks() {
        // Most calls meet no white space at all, or a single blank before the next token.
        if (end_ - p_ >= 2) {
            const char c = *p_;
            if (!isBlank(c)) {
                if (strict_ || c != '/') return true;
            } else if (!compact_ && !isBlank(p_[1]) && (strict_ || p_[1] != '/')) {
                ++p_;
                return true;
            }
        }
        return skipBlanksSlow();
    }
    bool skipBlanksSlow();
    bool skipComment();
    const char* scanPlain(const char* q, bool& high) const;
    bool readString(std::string_view& out);
    bool readEscape(const char*& q);
    bool readKey();
    bool readStringValue(JsonTreeBuilder::Value& value);
    bool readNumber(JsonTreeBuilder::Value& value);
    bool readLiteral(const char* word, std::size_t length);
    bool open(bool object);
    bool add(JsonTreeBuilder::Value value);

    const char* p_;
    const char* end_;
    bool strict_;
    bool compact_ = false;
    bool capturing_ = false;
    std::string_view memberName_;
    const char* memberBegin_ = nullptr;
    const char* memberEnd_ = nullptr;
    unsigned maxDepth_;
    JsonTreeBuilder tree_;
    std::string scratch_;  // the decoded text of a string with escapes
};

std::optional<JsonNode> TreeParser::run() {
    if (!skipBlanks()) return std::nullopt;
    JsonTreeBuilder::Value value = nullptr;
    for (;;) {
        // A value starts here.
        if (p_ == end_) return std::nullopt;
        switch (*p_) {
            case '{':
                if (!open(true)) return std::nullopt;
                ++p_;
                if (!skipBlanks()) return std::nullopt;
                if (p_ != end_ && *p_ == '}') {
                    ++p_;
                    value = tree_.closeObject();
                    break;
                }
                if (!readKey()) return std::nullopt;
                continue;
            case '[':
                if (!open(false)) return std::nullopt;
                ++p_;
                if (!skipBlanks()) return std::nullopt;
                if (p_ != end_ && *p_ == ']') {
                    ++p_;
                    value = tree_.closeArray();
                    break;
                }
                continue;
            case '"':
                if (!readStringValue(value)) return std::nullopt;
                break;
            case 't':
                if (!readLiteral("true", 4)) return std::nullopt;
                value = JsonTreeBuilder::boolean(true);
                break;
            case 'f':
                if (!readLiteral("false", 5)) return std::nullopt;
                value = JsonTreeBuilder::boolean(false);
                break;
            case 'n':
                if (!readLiteral("null", 4)) return std::nullopt;
                value = nullptr;
                break;
            default:
                if (!readNumber(value)) return std::nullopt;
                break;
        }
        // The value is complete: it goes to its container, and containers that end here close.
        for (;;) {
            if (!add(value)) return std::nullopt;
            if (!skipBlanks()) return std::nullopt;
            if (tree_.depth() == 0) {
                if (p_ != end_) return std::nullopt;
                return tree_.takeRoot();
            }
            if (p_ == end_) return std::nullopt;
            const bool inObject = tree_.inObject();
            const char c = *p_++;
            if (c == ',') {
                if (!skipBlanks()) return std::nullopt;
                if (inObject && !readKey()) return std::nullopt;
                break;
            }
            if (c != (inObject ? '}' : ']')) return std::nullopt;
            value = inObject ? tree_.closeObject() : tree_.closeArray();
        }
    }
}

bool TreeParser::skipBlanksSlow() {
    for (;;) {
        if (p_ != end_ && isBlank(*p_)) {
            if (compact_) return false;
            ++p_;
#if defined(__SSE2__)
            while (end_ - p_ >= 16) {
                const unsigned other = ~blankMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p_))) & 0xFFFFu;
                if (other) {
                    p_ += __builtin_ctz(other);
                    break;
                }
                p_ += 16;
            }
#endif
            while (p_ != end_ && isBlank(*p_)) ++p_;
        }
        if (strict_ || p_ == end_ || *p_ != '/') return true;
        if (!skipComment()) return false;
    }
}

// A // comment ends after its line, a /* comment after its */. A NUL byte inside is left to the
// full reader.
bool TreeParser::skipComment() {
    if (end_ - p_ < 2) return false;
    const char* q = p_ + 2;
    if (p_[1] == '*') {
        for (; end_ - q >= 2; ++q) {
            if (*q == '\0') return false;
            if (q[0] == '*' && q[1] == '/') {
                p_ = q + 2;
                return true;
            }
        }
        return false;
    }
    if (p_[1] != '/') return false;
    for (; q != end_ && *q != '\n'; ++q) {
        if (*q == '\0') return false;
    }
    p_ = q == end_ ? q : q + 1;
    return true;
}

// From q to the first quote, backslash or control byte of a string (or the end of the text);
// high is set when a byte of the run is 0x80 or above.
const char* TreeParser::scanPlain(const char* q, bool& high) const {
#if defined(__SSE2__)
    while (end_ - q >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const unsigned stop = stringStopMask(block);
        const unsigned upper = static_cast<unsigned>(_mm_movemask_epi8(block));
        if (stop) {
            const unsigned before = (stop & (0u - stop)) - 1u;
            high |= (upper & before) != 0;
            return q + __builtin_ctz(stop);
        }
        high |= upper != 0;
        q += 16;
    }
#endif
    for (; q != end_; ++q) {
        const auto c = static_cast<unsigned char>(*q);
        if (c == '"' || c == '\\' || c < 0x20) return q;
        high |= c >= 0x80;
    }
    return q;
}

// The string at p_ (on its opening quote), escapes resolved: a view into the text when it has no
// escape, else into scratch_.
bool TreeParser::readString(std::string_view& out) {
    const char* start = ++p_;
    bool high = false;
    const char* q = scanPlain(start, high);
    if (q == end_) return false;
    if (*q == '"') {
        out = std::string_view(start, static_cast<std::size_t>(q - start));
    } else {
        scratch_.assign(start, q);
        for (;;) {
            if (q == end_) return false;
            if (*q == '"') break;
            if (*q != '\\' || !readEscape(q)) return false;  // a control byte, or an escape left to the full reader
            const char* run = q;
            q = scanPlain(q, high);
            scratch_.append(run, q);
        }
        out = scratch_;
    }
    p_ = q + 1;
    // Escapes give well-formed UTF-8; only the text's own bytes above 0x7F need the check.
    return !(strict_ && high) || firstInvalidUtf8(out) == std::string_view::npos;
}

// The escape at q, appended to scratch_; q moves past it. A lone surrogate is left to the full reader.
bool TreeParser::readEscape(const char*& q) {
    if (end_ - q < 2) return false;
    char simple;
    switch (q[1]) {
        case '"':
            simple = '"';
            break;
        case '\\':
            simple = '\\';
            break;
        case '/':
            simple = '/';
            break;
        case 'b':
            simple = '\b';
            break;
        case 'f':
            simple = '\f';
            break;
        case 'n':
            simple = '\n';
            break;
        case 'r':
            simple = '\r';
            break;
        case 't':
            simple = '\t';
            break;
        case 'u': {
            char32_t code;
            if (end_ - q < 6 || !readHex4(q + 2, code)) return false;
            q += 6;
            if (code >= 0xD800 && code <= 0xDFFF) {
                char32_t low;
                if (code >= 0xDC00 || end_ - q < 6 || q[0] != '\\' || q[1] != 'u' || !readHex4(q + 2, low) ||
                    low < 0xDC00 || low > 0xDFFF) {
                    return false;
                }
                q += 6;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(scratch_, code);
            return true;
        }
        default:
            return false;
    }
    scratch_.push_back(simple);
    q += 2;
    return true;
}

// A member name at p_, its colon and the white space after it.
bool TreeParser::readKey() {
    if (p_ == end_ || *p_ != '"') return false;
    std::string_view name;
    if (!readString(name)) return false;
    tree_.key(name);
    if (!skipBlanks() || p_ == end_ || *p_ != ':') return false;
    ++p_;
    if (!skipBlanks()) return false;
    if (compact_ && !memberBegin_ && tree_.depth() == 1 && name == memberName_) {
        memberBegin_ = p_;
        capturing_ = true;
    }
    return true;
}

bool TreeParser::readStringValue(JsonTreeBuilder::Value& value) {
    std::string_view text;
    if (!readString(text)) return false;
    value = tree_.string(text);
    return true;
}

// A number token: its text as written and its correctly rounded value. Integer parts of more than
// 300 digits, exponents above 308 and values beyond the double range are left to the full reader,
// which refuses the values beyond the range as too big.
bool TreeParser::readNumber(JsonTreeBuilder::Value& value) {
    const char* start = p_;
    const char* q = p_;
    const bool negative = *q == '-';
    if (negative) ++q;
    if (q == end_ || !isDigit(*q)) return false;
    const char* intStart = q;
    if (*q == '0') {
        ++q;
    } else {
        while (q != end_ && isDigit(*q)) ++q;
    }
    const char* intEnd = q;
    if (intEnd - intStart > 300) return false;
    const char* fracStart = q;
    const char* fracEnd = q;
    if (q != end_ && *q == '.') {
        fracStart = ++q;
        while (q != end_ && isDigit(*q)) ++q;
        if (q == fracStart) return false;
        fracEnd = q;
    }
    int exponent = 0;
    if (q != end_ && (*q == 'e' || *q == 'E')) {
        ++q;
        bool minus = false;
        if (q != end_ && (*q == '+' || *q == '-')) minus = *q++ == '-';
        if (q == end_ || !isDigit(*q)) return false;
        int e = 0;
        for (; q != end_ && isDigit(*q); ++q) e = std::min(e * 10 + (*q - '0'), 1000000);
        if (!minus && e > 308) return false;
        exponent = minus ? -e : e;
    }
    const std::size_t length = static_cast<std::size_t>(q - start);

    double number = 0.0;
    bool exact = false;
    const std::ptrdiff_t fracDigits = fracEnd - fracStart;
    if ((intEnd - intStart) + fracDigits <= 19) {
        std::uint64_t digits = 0;
        for (const char* s = intStart; s != intEnd; ++s) digits = digits * 10 + static_cast<std::uint64_t>(*s - '0');
        for (const char* s = fracStart; s != fracEnd; ++s) digits = digits * 10 + static_cast<std::uint64_t>(*s - '0');
        exact = exactDecimal(digits, exponent - static_cast<int>(fracDigits), number);
        if (negative) number = -number;
    }
    if (!exact) {
        number = parseDoublePrefix(std::string_view(start, length));
        if (!std::isfinite(number)) return false;
    }

    value = tree_.number(std::string_view(start, length), number);
    p_ = q;
    return true;
}

bool TreeParser::readLiteral(const char* word, std::size_t length) {
    if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return false;
    p_ += length;
    return true;
}

bool TreeParser::open(bool object) {
    if (tree_.depth() >= maxDepth_) return false;
    tree_.open(object);
    return true;
}

bool TreeParser::add(JsonTreeBuilder::Value value) {
    if (capturing_ && tree_.depth() == 1) {
        memberEnd_ = p_;
        capturing_ = false;
    }
    return tree_.add(value);
}

}  // namespace

std::optional<JsonNode> parseJsonTree(std::string_view text, JsonSyntax syntax, const JsonLimits& limits) {
    TreeParser parser(text, syntax == JsonSyntax::Strict, limits);
    return parser.run();
}

std::optional<JsonNode> parseCompactJsonTree(std::string_view text, std::string_view memberName,
                                             std::optional<std::string_view>& memberText) {
    TreeParser parser(text, true, JsonLimits{});
    parser.setCompact(memberName);
    std::optional<JsonNode> root = parser.run();
    memberText.reset();
    if (root && parser.memberEnd()) {
        memberText =
            std::string_view(parser.memberBegin(), static_cast<std::size_t>(parser.memberEnd() - parser.memberBegin()));
    }
    return root;
}

}  // namespace engine

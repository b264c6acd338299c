#include "engine/json/JsonReader.h"

#include <cmath>
#include <cstring>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/base/NumberText.h"
#include "engine/json/JsonFullReader.h"
#include "engine/json/JsonNodeData.h"
#include "engine/json/JsonScan.h"
#include "engine/json/JsonTreeBuilder.h"
#include "engine/json/JsonTreeParser.h"

namespace engine {
namespace {

// The in-place stream over the reader's private copy of the text, which ends in kScanPadding zero
// bytes: 16 bytes can be loaded from any place in the text without leaving the buffer.
struct PaddedInsituStream : rapidjson::InsituStringStream {
    explicit PaddedInsituStream(char* text) : rapidjson::InsituStringStream(text) {}
};

}  // namespace
}  // namespace engine

// Copying the stream into the parse loops lets its pointers live in registers.
template <>
struct rapidjson::StreamTraits<engine::PaddedInsituStream> {
    enum { copyOptimization = 1 };
};

#if defined(__SSE2__)
// White space and the plain run of a string are scanned 16 bytes at a time.
template <>
inline void rapidjson::SkipWhitespace(engine::PaddedInsituStream& is) {
    // Most calls meet no white space at all, or a single blank.
    char* p = is.src_;
    if (!engine::json_scan::isBlank(*p)) return;
    if (!engine::json_scan::isBlank(*++p)) {
        is.src_ = p;
        return;
    }
    for (;; p += 16) {
        // The text's closing zero bytes are no white space: the scan stops inside the buffer.
        const unsigned other =
            ~engine::json_scan::blankMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))) & 0xFFFFu;
        if (other) {
            is.src_ = p + __builtin_ctz(other);
            return;
        }
    }
}

// Moves the plain run of a string to where its decoded text goes (the same place until the first
// escape) and stops at the byte that needs the reader's attention.
template <>
template <>
inline void rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator>::
    ScanCopyUnescapedString<engine::PaddedInsituStream, engine::PaddedInsituStream>(engine::PaddedInsituStream& is,
                                                                                    engine::PaddedInsituStream&) {
    char* p = is.src_;
    char* q = is.dst_;
    for (;;) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned stop = engine::json_scan::stringStopMask(block);
        if (stop) {
            const unsigned length = static_cast<unsigned>(__builtin_ctz(stop));
            if (p != q) std::memmove(q, p, length);
            is.src_ = p + length;
            is.dst_ = q + length;
            return;
        }
        // q never runs ahead of p, so the block was read before any of it is overwritten.
        if (p != q) _mm_storeu_si128(reinterpret_cast<__m128i*>(q), block);
        p += 16;
        q += 16;
    }
}
#endif

namespace engine {

namespace {

using rapidjson::SizeType;

constexpr unsigned kStrictFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
constexpr unsigned kRelaxedFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseNumbersAsStringsFlag;
constexpr unsigned kInsitu = rapidjson::kParseInsituFlag;
constexpr std::size_t kScanPadding = 16;

enum class Stop { None, Depth, Surrogate, NotObject, TooManyValues, NumberTooBig };

// A \u escape of a lone surrogate decodes to the bytes ED A0..BF; valid UTF-8 never holds them.
bool holdsSurrogate(const char* s, SizeType length) {
    const char* end = s + length;
    for (const char* p = s;
         (p = static_cast<const char*>(std::memchr(p, '\xED', static_cast<std::size_t>(end - p))));) {
        if (p + 1 < end && static_cast<unsigned char>(p[1]) >= 0xA0) return true;
        ++p;
    }
    return false;
}

// The value of a number token the reader accepted. A token of up to 15 digits with no exponent
// needs no general conversion: its digits form an integer that a double holds exactly, and one
// division by an exact power of ten rounds correctly.
double numberTokenValue(const char* s, SizeType length) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = s;
    const char* end = s + length;
    bool negative = p != end && *p == '-';
    if (negative) ++p;
    if (end - p <= 16) {
        std::int64_t digits = 0;
        const char* q = p;
        while (q != end && *q >= '0' && *q <= '9') digits = digits * 10 + (*q++ - '0');
        std::ptrdiff_t fraction = 0;
        if (q != end && *q == '.') {
            const char* first = ++q;
            while (q != end && *q >= '0' && *q <= '9') digits = digits * 10 + (*q++ - '0');
            fraction = q - first;
        }
        // Here the token holds no exponent, and its digits number at most 15.
        if (q == end && q - p - (fraction ? 1 : 0) <= 15) {
            double value = static_cast<double>(digits);
            if (fraction) value /= kPowersOfTen[fraction];
            return negative ? -value : value;
        }
    }
    return parseDoublePrefix(std::string_view(s, length));
}

// Tracks depth and the checks that RapidJSON leaves to the handler; builds nothing.
class CheckingHandler {
public:
    CheckingHandler(unsigned maxDepth, bool strict) : maxDepth_(maxDepth), strict_(strict) {}

    Stop stop() const { return stop_; }

    bool Null() { return true; }
    bool Bool(bool) { return true; }
    bool Int(int) { return true; }
    bool Uint(unsigned) { return true; }
    bool Int64(std::int64_t) { return true; }
    bool Uint64(std::uint64_t) { return true; }
    bool Double(double) { return true; }
    bool RawNumber(const char* s, SizeType length, bool) { return inRange(numberTokenValue(s, length)); }
    bool String(const char* s, SizeType length, bool) { return checkText(s, length); }
    bool Key(const char* s, SizeType length, bool) { return checkText(s, length); }
    bool StartObject() { return open(); }
    bool EndObject(SizeType) {
        --depth_;
        return true;
    }
    bool StartArray() { return open(); }
    bool EndArray(SizeType) {
        --depth_;
        return true;
    }

protected:
    bool open() {
        if (depth_ >= maxDepth_) {
            stop_ = Stop::Depth;
            return false;
        }
        ++depth_;
        return true;
    }
    bool checkText(const char* s, SizeType length) {
        if (strict_ && holdsSurrogate(s, length)) {
            stop_ = Stop::Surrogate;
            return false;
        }
        return true;
    }
    // The tokenizer checks only the exponent's size: a value beyond the double range reads as infinity.
    bool inRange(double value) {
        if (std::isfinite(value)) return true;
        stop_ = Stop::NumberTooBig;
        return false;
    }

    unsigned depth_ = 0;
    unsigned maxDepth_;
    bool strict_;
    Stop stop_ = Stop::None;
};

// Builds the node tree while parsing.
class BuildingHandler : public CheckingHandler {
public:
    BuildingHandler(const JsonLimits& limits, bool strict)
        : CheckingHandler(limits.maxDepth, strict), tree_(limits.maxValues) {}

    JsonNode takeRoot() { return tree_.takeRoot(); }

    bool Null() { return add(nullptr); }
    bool Bool(bool value) { return add(JsonTreeBuilder::boolean(value)); }
    bool RawNumber(const char* s, SizeType length, bool) {
        const double value = numberTokenValue(s, length);
        return inRange(value) && add(tree_.number(std::string_view(s, length), value));
    }
    bool String(const char* s, SizeType length, bool) {
        if (!checkText(s, length)) return false;
        return add(tree_.string(std::string_view(s, length)));
    }
    bool Key(const char* s, SizeType length, bool) {
        if (!checkText(s, length)) return false;
        tree_.key(std::string_view(s, length));
        return true;
    }
    bool StartObject() { return start(true); }
    bool EndObject(SizeType) {
        --depth_;
        return add(tree_.closeObject());
    }
    bool StartArray() { return start(false); }
    bool EndArray(SizeType) {
        --depth_;
        return add(tree_.closeArray());
    }

private:
    bool add(JsonTreeBuilder::Value value) {
        if (tree_.add(value)) return true;
        stop_ = Stop::TooManyValues;
        return false;
    }
    bool start(bool object) {
        if (!open()) return false;
        tree_.open(object);
        return true;
    }

    JsonTreeBuilder tree_;
};

// Finds where the value of the first top-level member of a name stands in the text.
class MemberSpanHandler : public CheckingHandler {
public:
    MemberSpanHandler(const rapidjson::MemoryStream& stream, std::string_view text, std::string_view name)
        : CheckingHandler(JsonLimits{}.maxDepth, true), stream_(stream), text_(text), name_(name) {}

    bool found() const { return end_ != 0; }
    std::string_view span() const { return text_.substr(begin_, end_ - begin_); }

    bool Null() { return scalar(); }
    bool Bool(bool) { return scalar(); }
    bool RawNumber(const char* s, SizeType length, bool) { return inRange(numberTokenValue(s, length)) && scalar(); }
    bool String(const char* s, SizeType length, bool) { return checkText(s, length) && scalar(); }
    bool Key(const char* s, SizeType length, bool) {
        if (!checkText(s, length)) return false;
        if (depth_ == 1 && !found() && !capturing_ && std::string_view(s, length) == name_) {
            capturing_ = true;
            std::size_t p = stream_.Tell();
            while (p < text_.size() &&
                   (text_[p] == ' ' || text_[p] == '\t' || text_[p] == '\n' || text_[p] == '\r' || text_[p] == ':')) {
                ++p;
            }
            begin_ = p;
        }
        return true;
    }
    bool StartObject() { return open(); }
    bool EndObject(SizeType) { return endContainer(); }
    bool StartArray() { return depth_ == 0 ? notObject() : open(); }
    bool EndArray(SizeType) { return endContainer(); }

private:
    bool scalar() {
        if (depth_ == 0) return notObject();
        if (depth_ == 1) finish();
        return true;
    }
    bool endContainer() {
        --depth_;
        if (depth_ == 1) finish();
        return true;
    }
    bool notObject() {
        stop_ = Stop::NotObject;
        return false;
    }
    void finish() {
        if (capturing_) {
            end_ = stream_.Tell();
            capturing_ = false;
        }
    }

    const rapidjson::MemoryStream& stream_;
    std::string_view text_;
    std::string_view name_;
    bool capturing_ = false;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Runs the reader; on failure fills error and offset. Handles text after the value that the
// reader cannot see (it stops at a NUL byte).
template <unsigned Flags, typename Stream, typename Handler>
bool runReader(std::string_view text, Stream& stream, Handler& handler, std::string* error, std::size_t* offset) {
    rapidjson::Reader reader;
    rapidjson::ParseResult result = reader.Parse<Flags>(stream, handler);
    if (result) {
        if (stream.Tell() == text.size()) return true;
        if (error) *error = "Unexpected NUL byte.";
        if (offset) *offset = stream.Tell();
        return false;
    }
    if (error) {
        switch (handler.stop()) {
            case Stop::Depth:
                *error = "Nesting too deep.";
                break;
            case Stop::Surrogate:
                *error = "Lone surrogate in a \\u escape.";
                break;
            case Stop::NotObject:
                *error = "The root is not an object.";
                break;
            case Stop::TooManyValues:
                *error = "Too many values.";
                break;
            case Stop::NumberTooBig:
                *error = rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig);
                break;
            case Stop::None:
                *error = rapidjson::GetParseError_En(result.Code());
                break;
        }
    }
    if (offset) *offset = result.Offset();
    return false;
}

}  // namespace

JsonParseResult parseJsonFull(std::string_view text, JsonSyntax syntax, const JsonLimits& limits,
                              std::size_t offsetBase) {
    JsonParseResult out;
    const bool strict = syntax == JsonSyntax::Strict;
    // Parsed in place in a private copy: strings are decoded where they stand. Zero bytes after
    // the text keep every 16-byte load of the scans inside the buffer.
    std::string buffer;
    buffer.reserve(text.size() + kScanPadding);
    buffer.assign(text);
    buffer.append(kScanPadding, '\0');
    PaddedInsituStream stream(buffer.data());
    BuildingHandler handler(limits, strict);
    bool ok = strict ? runReader<kStrictFlags | kInsitu>(text, stream, handler, &out.error, &out.errorOffset)
                     : runReader<kRelaxedFlags | kInsitu>(text, stream, handler, &out.error, &out.errorOffset);
    if (ok) {
        out.root = handler.takeRoot();
        out.ok = true;
    } else {
        out.errorOffset += offsetBase;
    }
    return out;
}

JsonParseResult parseJson(std::string_view text, JsonSyntax syntax, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        JsonParseResult out;
        out.error = "Text larger than " + std::to_string(limits.maxBytes) + " bytes.";
        out.errorOffset = limits.maxBytes;
        return out;
    }
    // Hand-edited documents may start with a UTF-8 byte order mark; the relaxed syntax skips it.
    std::size_t skipped = 0;
    if (syntax == JsonSyntax::Relaxed && text.substr(0, 3) == "\xEF\xBB\xBF") {
        skipped = 3;
        text.remove_prefix(3);
    }
    if (std::optional<JsonNode> tree = parseJsonTree(text, syntax, limits)) {
        JsonParseResult out;
        out.root = std::move(*tree);
        out.ok = true;
        return out;
    }
    return parseJsonFull(text, syntax, limits, skipped);
}

bool isCompactJson(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    CheckingHandler handler(JsonLimits{}.maxDepth, true);
    if (!runReader<kStrictFlags>(text, stream, handler, nullptr, nullptr)) return false;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            return false;
        }
    }
    return true;
}

std::optional<std::string_view> findTopLevelMemberText(std::string_view text, std::string_view name) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    MemberSpanHandler handler(stream, text, name);
    if (!runReader<kStrictFlags>(text, stream, handler, nullptr, nullptr)) return std::nullopt;
    if (!handler.found()) return std::nullopt;
    return handler.span();
}

CompactJsonResult parseCompactJson(std::string_view text, std::string_view memberName) {
    CompactJsonResult out;
    if (text.size() <= JsonLimits{}.maxBytes) {
        if (std::optional<JsonNode> tree = parseCompactJsonTree(text, memberName, out.memberText)) {
            out.compact = true;
            out.parsed.root = std::move(*tree);
            out.parsed.ok = true;
            return out;
        }
    }
    // Faults and the rare forms the fast pass leaves alone: the checks one by one.
    out.compact = isCompactJson(text);
    if (!out.compact) return out;
    out.parsed = parseJson(text);
    if (out.parsed.ok) out.memberText = findTopLevelMemberText(text, memberName);
    return out;
}

bool jsonReaderAcceptsNumber(std::string_view text) {
    if (text.empty() || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    const char last = text.back();
    if (last < '0' || last > '9') return false;
    rapidjson::MemoryStream stream(text.data(), text.size());
    CheckingHandler handler(1, true);
    return runReader<kStrictFlags>(text, stream, handler, nullptr, nullptr);
}

}  // namespace engine

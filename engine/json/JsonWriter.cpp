#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

#include "engine/base/Utf8.h"
#include "engine/json/JsonNodeData.h"
#include "engine/json/JsonScan.h"

namespace engine {

namespace {

// What each byte below 0x80 needs in a string: 0 nothing, 'u' a \u00XX escape, else the letter of
// its short escape.
constexpr char kNoEscape = 0;
struct EscapeTable {
    char of[128] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 0x20; ++c) of[c] = 'u';
        of[static_cast<int>('\b')] = 'b';
        of[static_cast<int>('\f')] = 'f';
        of[static_cast<int>('\n')] = 'n';
        of[static_cast<int>('\r')] = 'r';
        of[static_cast<int>('\t')] = 't';
        of[static_cast<int>('"')] = '"';
        of[static_cast<int>('\\')] = '\\';
    }
};
constexpr EscapeTable kEscapes;

bool holdsByteAbove7F(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))) return true;
    }
#endif
    for (; p != end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) return true;
    }
    return false;
}

// Writes through a raw cursor into a buffer of its own that grows by realloc (large blocks move by
// remapping, not by copying); finish appends the text to the string.
class Output {
public:
    explicit Output(std::string& out) : out_(out) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { std::free(begin_); }

    void finish() { out_.append(begin_, static_cast<std::size_t>(cursor_ - begin_)); }

    // Room for count more bytes.
    void reserve(std::size_t count) {
        if (static_cast<std::size_t>(end_ - cursor_) >= count) return;
        constexpr std::size_t kFirstRoom = 4096;
        const std::size_t used = static_cast<std::size_t>(cursor_ - begin_);
        const std::size_t size =
            std::max({static_cast<std::size_t>(end_ - begin_) * 2, used + count + 256, kFirstRoom});
        char* grown = static_cast<char*>(std::realloc(begin_, size));
        if (!grown) throw std::bad_alloc();
        begin_ = grown;
        cursor_ = grown + used;
        end_ = grown + size;
    }
    void put(char c) { *cursor_++ = c; }
    void put(const char* s, std::size_t n) {
        // Short pieces (names, numbers) as two overlapping copies of fixed size, not a call.
        if (n >= 8 && n <= 16) {
            std::memcpy(cursor_, s, 8);
            std::memcpy(cursor_ + n - 8, s + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(cursor_, s, 4);
            std::memcpy(cursor_ + n - 4, s + n - 4, 4);
        } else if (n > 16) {
            std::memcpy(cursor_, s, n);
        } else if (n) {  // an empty view may have no bytes at all
            cursor_[0] = s[0];
            cursor_[n / 2] = s[n / 2];
            cursor_[n - 1] = s[n - 1];
        }
        cursor_ += n;
    }
    void write(std::string_view s) {
        reserve(s.size());
        put(s.data(), s.size());
    }

    // The text in quotes with the minimal escapes; bytes that are not valid UTF-8 become U+FFFD.
    // before (when not 0) is written ahead of it and after (when not 0) behind it.
    void string(std::string_view text, char before = 0, char after = 0) {
        if (isPlainAscii(text)) {
            reserve(text.size() + 4);
            if (before) put(before);
            put('"');
            put(text.data(), text.size());
            put('"');
            if (after) put(after);
            return;
        }
        if (before) {
            reserve(1);
            put(before);
        }
        if (holdsByteAbove7F(text) && firstInvalidUtf8(text) != std::string_view::npos) {
            escaped(replaceInvalidUtf8(text));
        } else {
            escaped(text);
        }
        if (after) {
            reserve(1);
            put(after);
        }
    }

private:
    // True when no byte of the text needs an escape and none is above 0x7F.
    static bool isPlainAscii(std::string_view text) {
        const char* p = text.data();
        const char* end = p + text.size();
#if defined(__SSE2__)
        for (; end - p >= 16; p += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            if (json_scan::stringStopMask(block) | static_cast<unsigned>(_mm_movemask_epi8(block))) return false;
        }
#endif
        const std::size_t n = static_cast<std::size_t>(end - p);
        if (n >= 8) {
            // Eight bytes at a time, the last eight overlapping those before.
            for (; end - p > 8; p += 8) {
                if (!isPlainAscii8(load<8>(p))) return false;
            }
            return isPlainAscii8(load<8>(end - 8));
        }
        if (n >= 4) return isPlainAscii8(load<4>(p) | load<4>(end - 4) << 32);
        for (; p != end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c >= 0x80 || kEscapes.of[c] != kNoEscape) return false;
        }
        return true;
    }

    template <std::size_t N>
    static std::uint64_t load(const char* p) {
        std::conditional_t<N == 8, std::uint64_t, std::uint32_t> bits;
        std::memcpy(&bits, p, N);
        return bits;
    }

    // No byte of the eight is above 0x7F, below 0x20, a quote or a backslash.
    static bool isPlainAscii8(std::uint64_t x) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHigh = 0x8080808080808080u;
        const auto zeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
        const std::uint64_t control = (x - 0x20 * kOnes) & ~x;
        return ((x | control | zeroByte(x ^ ('"' * kOnes)) | zeroByte(x ^ ('\\' * kOnes))) & kHigh) == 0;
    }

    // From p to the first byte that needs an escape (a quote, a backslash, a control byte) or end.
    static const char* plainRun(const char* p, const char* end) {
#if defined(__SSE2__)
        for (; end - p >= 16; p += 16) {
            const unsigned stop = json_scan::stringStopMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            if (stop) return p + __builtin_ctz(stop);
        }
#endif
        for (; p != end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c < 0x80 && kEscapes.of[c] != kNoEscape) return p;
        }
        return p;
    }

    void escaped(std::string_view text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char* p = text.data();
        const char* end = p + text.size();
        reserve(text.size() + 2);
        put('"');
        for (;;) {
            const char* run = p;
            p = plainRun(p, end);
            put(run, static_cast<std::size_t>(p - run));
            if (p == end) break;
            const auto c = static_cast<unsigned char>(*p++);
            // The escape takes up to 6 bytes; the rest of the text and the closing quote follow.
            reserve(6 + static_cast<std::size_t>(end - p) + 1);
            put('\\');
            const char e = kEscapes.of[c];
            if (e == 'u') {
                put("u00", 3);
                put(kHex[c >> 4]);
                put(kHex[c & 0x0F]);
            } else {
                put(e);
            }
        }
        put('"');
    }

    std::string& out_;
    char* begin_ = nullptr;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

void writeNode(const JsonNode& node, Output& out) {
    const JsonNode::Data* d = JsonNodeAccess::data(node);
    switch (node.kind()) {
        case JsonKind::Null:
            out.write("null");
            return;
        case JsonKind::Bool:
            out.write(d->flag ? "true" : "false");
            return;
        case JsonKind::Number:
            // A number without a JSON text (not finite, or not a number text) is written as null.
            out.write(d->flag ? node.text() : "null");
            return;
        case JsonKind::String:
            out.string(node.text());
            return;
        case JsonKind::Array:
        case JsonKind::Object: {
            const auto* c = static_cast<const JsonContainerData*>(d);
            const bool object = node.kind() == JsonKind::Object;
            out.reserve(1);
            out.put(object ? '{' : '[');
            for (std::uint32_t i = 0; i < c->count; ++i) {
                // The data of the values lies elsewhere in memory: fetched ahead of its turn.
                if (i + 2 < c->count) __builtin_prefetch(JsonNodeAccess::data(c->values[i + 2]));
                if (object) {
                    out.string(c->keys[i], i ? ',' : 0, ':');
                } else if (i) {
                    out.reserve(1);
                    out.put(',');
                }
                writeNode(c->values[i], out);
            }
            out.reserve(1);
            out.put(object ? '}' : ']');
            return;
        }
    }
}

}  // namespace

void writeJson(const JsonNode& node, std::string& out) {
    Output output(out);
    writeNode(node, output);
    output.finish();
}

std::string writeJson(const JsonNode& node) {
    std::string out;
    writeJson(node, out);
    return out;
}

}  // namespace engine

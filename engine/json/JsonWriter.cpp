#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <rapidjson/writer.h>

#include "engine/json/JsonNodeData.h"

namespace engine {

namespace {

// RapidJSON output stream writing into a std::string through a raw cursor; the string is cut to
// the written length by finish().
class StringOutput {
public:
    using Ch = char;
    explicit StringOutput(std::string& out) : out_(out), length_(out.size()) {}
    void reserve(std::size_t count) {
        if (out_.size() - length_ < count) out_.resize(std::max(out_.size() * 2, length_ + count + 64));
    }
    void putUnsafe(char c) { out_[length_++] = c; }
    void Put(char c) {
        reserve(1);
        putUnsafe(c);
    }
    void Flush() {}
    void finish() { out_.resize(length_); }

private:
    std::string& out_;
    std::size_t length_;
};

// Found by argument-dependent lookup from RapidJSON's writer, in place of its one-by-one defaults.
inline void PutReserve(StringOutput& stream, std::size_t count) { stream.reserve(count); }
inline void PutUnsafe(StringOutput& stream, char c) { stream.putUnsafe(c); }

using Writer = rapidjson::Writer<StringOutput>;

// Length of the valid UTF-8 sequence at s[0..n), or 0 when it is not one (overlong forms,
// surrogates and code points above U+10FFFF are not valid).
std::size_t validSequenceLength(const unsigned char* s, std::size_t n) {
    unsigned char c = s[0];
    if (c < 0x80) return 1;
    auto cont = [&](std::size_t i) { return i < n && (s[i] & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && s[1] < 0xA0) return 0;  // overlong
        if (c == 0xED && s[1] >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && s[1] < 0x90) return 0;  // overlong
        if (c == 0xF4 && s[1] >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

// Offset of the first byte that does not start a valid UTF-8 sequence, or npos.
std::size_t firstInvalidUtf8(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (n - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = validSequenceLength(s + i, n - i);
        if (len == 0) return i;
        i += len;
    }
    return std::string::npos;
}

// The text with every invalid byte replaced by U+FFFD, so that strict readers accept the output.
std::string repairedUtf8(const std::string& text, std::size_t from) {
    std::string out(text, 0, from);
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = from;
    while (i < n) {
        std::size_t len = validSequenceLength(s + i, n - i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
    }
    return out;
}

template <typename Emit>
void withValidText(const std::string& text, Emit emit) {
    std::size_t bad = firstInvalidUtf8(text);
    if (bad == std::string::npos) {
        emit(text);
    } else {
        emit(repairedUtf8(text, bad));
    }
}

void writeNode(const JsonNode& node, Writer& w) {
    const JsonNode::Data* d = JsonNodeAccess::data(node);
    switch (node.kind()) {
        case JsonKind::Null:
            w.Null();
            return;
        case JsonKind::Bool:
            w.Bool(node.boolean());
            return;
        case JsonKind::Number: {
            const std::string& text = node.text();
            if (d->flag) {
                w.RawValue(text.data(), text.size(), rapidjson::kNumberType);
            } else {
                w.Null();  // no JSON text for this number (not finite, or not a number text)
            }
            return;
        }
        case JsonKind::String:
            withValidText(node.text(), [&](const std::string& t) {
                w.String(t.data(), static_cast<rapidjson::SizeType>(t.size()));
            });
            return;
        case JsonKind::Array: {
            w.StartArray();
            for (std::size_t i = 0, n = node.size(); i < n; ++i) writeNode(node.at(i), w);
            w.EndArray();
            return;
        }
        case JsonKind::Object: {
            w.StartObject();
            for (std::size_t i = 0, n = node.size(); i < n; ++i) {
                withValidText(node.nameAt(i), [&](const std::string& t) {
                    w.Key(t.data(), static_cast<rapidjson::SizeType>(t.size()));
                });
                writeNode(node.at(i), w);
            }
            w.EndObject();
            return;
        }
    }
}

}  // namespace

void writeJson(const JsonNode& node, std::string& out) {
    StringOutput stream(out);
    Writer writer(stream);
    writeNode(node, writer);
    stream.finish();
}

std::string writeJson(const JsonNode& node) {
    std::string out;
    writeJson(node, out);
    return out;
}

}  // namespace engine

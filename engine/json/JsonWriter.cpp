#include "engine/json/JsonWriter.h"

#include <algorithm>

#include <rapidjson/writer.h>

#include "engine/base/Utf8.h"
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

template <typename Emit>
void withValidText(const std::string& text, Emit emit) {
    if (firstInvalidUtf8(text) == std::string_view::npos) {
        emit(text);
    } else {
        emit(replaceInvalidUtf8(text));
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

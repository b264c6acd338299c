#include "engine/json/JsonReader.h"

#include <cstring>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/base/NumberText.h"
#include "engine/json/JsonNodeData.h"

namespace engine {

namespace {

using rapidjson::SizeType;

constexpr unsigned kStrictFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
constexpr unsigned kRelaxedFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseNumbersAsStringsFlag;

enum class Stop { None, Depth, Surrogate, NotObject };

// A \u escape of a lone surrogate decodes to the bytes ED A0..BF; valid UTF-8 never holds them.
bool holdsSurrogate(const char* s, SizeType length) {
    const char* end = s + length;
    for (const char* p = s; (p = static_cast<const char*>(std::memchr(p, '\xED', static_cast<std::size_t>(end - p))));) {
        if (p + 1 < end && static_cast<unsigned char>(p[1]) >= 0xA0) return true;
        ++p;
    }
    return false;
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
    bool RawNumber(const char*, SizeType, bool) { return true; }
    bool String(const char* s, SizeType length, bool) { return checkText(s, length); }
    bool Key(const char* s, SizeType length, bool) { return checkText(s, length); }
    bool StartObject() { return open(); }
    bool EndObject(SizeType) { --depth_; return true; }
    bool StartArray() { return open(); }
    bool EndArray(SizeType) { --depth_; return true; }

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

    unsigned depth_ = 0;
    unsigned maxDepth_;
    bool strict_;
    Stop stop_ = Stop::None;
};

// Builds the node tree while parsing.
class BuildingHandler : public CheckingHandler {
public:
    using CheckingHandler::CheckingHandler;

    JsonNode takeRoot() { return std::move(root_); }

    bool Null() { return add(JsonNode()); }
    bool Bool(bool value) { return add(JsonNodeAccess::boolean(value)); }
    bool RawNumber(const char* s, SizeType length, bool) {
        JsonScalarData* d = JsonNodeAccess::newScalar(JsonKind::Number);
        d->text.assign(s, length);
        d->value = parseDoublePrefix(d->text);
        d->flag = true;
        return add(JsonNodeAccess::adopt(d));
    }
    bool String(const char* s, SizeType length, bool) {
        if (!checkText(s, length)) return false;
        JsonScalarData* d = JsonNodeAccess::newScalar(JsonKind::String);
        d->text.assign(s, length);
        return add(JsonNodeAccess::adopt(d));
    }
    bool Key(const char* s, SizeType length, bool) {
        if (!checkText(s, length)) return false;
        open_.back()->names.emplace_back(s, length);
        return true;
    }
    bool StartObject() { return start(JsonKind::Object); }
    bool EndObject(SizeType) { return end(); }
    bool StartArray() { return start(JsonKind::Array); }
    bool EndArray(SizeType) { return end(); }

private:
    bool add(JsonNode&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else {
            open_.back()->values.push_back(std::move(value));
        }
        return true;
    }
    bool start(JsonKind kind) {
        if (!open()) return false;
        JsonContainerData* d = JsonNodeAccess::newContainer(kind);
        add(JsonNodeAccess::adopt(d));
        open_.push_back(d);
        return true;
    }
    bool end() {
        --depth_;
        open_.pop_back();
        return true;
    }

    JsonNode root_;
    std::vector<JsonContainerData*> open_;  // owned by the tree under root_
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
    bool RawNumber(const char*, SizeType, bool) { return scalar(); }
    bool String(const char* s, SizeType length, bool) { return checkText(s, length) && scalar(); }
    bool Key(const char* s, SizeType length, bool) {
        if (!checkText(s, length)) return false;
        if (depth_ == 1 && !found() && !capturing_ && std::string_view(s, length) == name_) {
            capturing_ = true;
            std::size_t p = stream_.Tell();
            while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t' || text_[p] == '\n' ||
                                        text_[p] == '\r' || text_[p] == ':')) {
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
template <unsigned Flags, typename Handler>
bool runReader(std::string_view text, rapidjson::MemoryStream& stream, Handler& handler,
               std::string* error, std::size_t* offset) {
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
            case Stop::Depth: *error = "Nesting too deep."; break;
            case Stop::Surrogate: *error = "Lone surrogate in a \\u escape."; break;
            case Stop::NotObject: *error = "The root is not an object."; break;
            case Stop::None: *error = rapidjson::GetParseError_En(result.Code()); break;
        }
    }
    if (offset) *offset = result.Offset();
    return false;
}

}  // namespace

JsonParseResult parseJson(std::string_view text, JsonSyntax syntax, const JsonLimits& limits) {
    JsonParseResult out;
    if (text.size() > limits.maxBytes) {
        out.error = "Text larger than " + std::to_string(limits.maxBytes) + " bytes.";
        out.errorOffset = limits.maxBytes;
        return out;
    }
    rapidjson::MemoryStream stream(text.data(), text.size());
    const bool strict = syntax == JsonSyntax::Strict;
    BuildingHandler handler(limits.maxDepth, strict);
    bool ok = strict ? runReader<kStrictFlags>(text, stream, handler, &out.error, &out.errorOffset)
                     : runReader<kRelaxedFlags>(text, stream, handler, &out.error, &out.errorOffset);
    if (ok) {
        out.root = handler.takeRoot();
        out.ok = true;
    }
    return out;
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

bool jsonReaderAcceptsNumber(std::string_view text) {
    if (text.empty() || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    const char last = text.back();
    if (last < '0' || last > '9') return false;
    rapidjson::MemoryStream stream(text.data(), text.size());
    CheckingHandler handler(1, true);
    return runReader<kStrictFlags>(text, stream, handler, nullptr, nullptr);
}

}  // namespace engine

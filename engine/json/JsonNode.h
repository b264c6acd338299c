#pragma once
// A JSON value with shared, copy-on-write data: copying is O(1), a mutation detaches first.
// Object members keep their order and duplicates; a number keeps its value and its text as written.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonContainerData;

enum class JsonKind : std::uint8_t { Null, String, Number, Bool, Array, Object };

class JsonNode {
public:
    // A null node.
    JsonNode() noexcept = default;
    JsonNode(const JsonNode& other) noexcept;
    JsonNode(JsonNode&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
    JsonNode& operator=(const JsonNode& other) noexcept;
    JsonNode& operator=(JsonNode&& other) noexcept {
        if (this != &other) {
            Data* old = data_;
            data_ = other.data_;
            other.data_ = nullptr;
            if (old) releaseData(old);
        }
        return *this;
    }
    ~JsonNode() {
        if (data_) releaseData(data_);
    }

    static JsonNode object();
    static JsonNode array();
    static JsonNode string(std::string_view value);
    // Text: the shortest text that reads back to the same double; integral values in plain decimal.
    // A value that is not finite has no JSON text and is written as null.
    static JsonNode number(double value);
    // Text: the exact decimal text of the value.
    static JsonNode integer(std::int64_t value);
    // The text is kept as given; the value is that text read as a double (parseDoublePrefix).
    // A text that the reader would not take as a number (" 1", "0x10", "1e400") is written as null.
    static JsonNode numberText(std::string_view text);
    static JsonNode boolean(bool value);

    JsonKind kind() const noexcept;
    bool isNull() const noexcept { return kind() == JsonKind::Null; }
    bool isString() const noexcept { return kind() == JsonKind::String; }
    bool isNumber() const noexcept { return kind() == JsonKind::Number; }
    bool isBool() const noexcept { return kind() == JsonKind::Bool; }
    bool isArray() const noexcept { return kind() == JsonKind::Array; }
    bool isObject() const noexcept { return kind() == JsonKind::Object; }

    // String: its value (escapes resolved). Number: its text as written. Other kinds: empty.
    // The view lasts as long as this node's data.
    std::string_view text() const noexcept;
    // Number: its value; other kinds: 0.
    double number() const noexcept;
    // Bool: its value; other kinds: false.
    bool boolean() const noexcept;

    // Array elements or object members; 0 for the other kinds.
    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }
    // The i-th element or member value; a shared null node when out of range.
    const JsonNode& at(std::size_t i) const noexcept;
    // The i-th member name. Empty for out of range and for arrays, except an array made from an
    // object's members by toArray(), whose elements keep their names.
    std::string_view nameAt(std::size_t i) const noexcept;
    // The first member with exactly this name; nullptr when missing or not an object.
    const JsonNode* find(std::string_view name) const noexcept;

    // Building. Each call detaches shared data first. The returned reference is the stored child;
    // it stays valid until the next change of this node.
    // Array only (a null node becomes an empty array first); ignored on other kinds.
    JsonNode& append(JsonNode value);
    // Object only (a null node becomes an empty object first); appends, duplicates kept.
    JsonNode& add(std::string_view name, JsonNode value);
    // Replaces the value of the first member of that name, or appends one.
    JsonNode& set(std::string_view name, JsonNode value);
    // Removes the first member of that name; false when there is none.
    bool remove(std::string_view name);
    // Removes every child (arrays and objects keep their kind); scalars become null.
    void clear();
    // The i-th child, detached for change; a scratch null node when out of range.
    JsonNode& mutableAt(std::size_t i);
    // Reserves room for n children of an array or object.
    void reserve(std::size_t n);

    // Object: itself. Array: an object holding the elements in order (names as stored, else empty).
    // Other kinds: an empty object.
    JsonNode toObject() const;
    // Array: itself. Object: an array of the member values in order, keeping their names.
    // Other kinds: an empty array.
    JsonNode toArray() const;

    // Deep equality: kinds, member names and order, texts; numbers compare by value.
    bool operator==(const JsonNode& other) const noexcept;
    bool operator!=(const JsonNode& other) const noexcept { return !(*this == other); }

    // True when both nodes share the same data: a copy that has not been changed since, or empty
    // containers or equal short scalars that one parse produced.
    bool sharesDataWith(const JsonNode& other) const noexcept { return data_ == other.data_; }

    struct Data;  // defined below: the accessors are inline

private:
    explicit JsonNode(Data* adopted) noexcept : data_(adopted) {}
    // Drops one owner of the data; the last frees it.
    static void releaseData(Data* data) noexcept;
    // What at() gives for an absent child.
    static const JsonNode& nullNode() noexcept;
    const JsonContainerData* container() const noexcept;
    void detach();
    friend struct JsonNodeAccess;

    Data* data_ = nullptr;  // null node: no data
};

// The data behind a node. The reader and the writer make and read it (JsonNodeData.h); everybody
// else goes through JsonNode. Data that a parse made lives in that parse's arena: its refs hold its
// distance from the start of its arena block, a handle to it counts on the arena instead, and the
// arena goes with its last handle.
struct JsonNode::Data {
    std::atomic<std::uint32_t> refs{1};
    JsonKind kind = JsonKind::Null;
    bool flag = false;      // Bool: the value. Number: the text is one the reader accepts.
    bool immortal = false;  // static data, never freed
    bool pooled = false;    // lives in a parse's arena, not in its own heap block
};

// A string; its bytes follow the data in the same block.
struct JsonStringData : JsonNode::Data {
    std::uint32_t size = 0;
    const char* chars() const noexcept { return reinterpret_cast<const char*>(this + 1); }
    char* chars() noexcept { return reinterpret_cast<char*>(this + 1); }
};

// A number; the bytes of its text follow the data in the same block.
struct JsonNumberData : JsonNode::Data {
    double value = 0.0;
    std::uint32_t size = 0;
    const char* chars() const noexcept { return reinterpret_cast<const char*>(&size + 1); }
    char* chars() noexcept { return reinterpret_cast<char*>(&size + 1); }
};

// Arrays and objects.
struct JsonContainerData : JsonNode::Data {
    std::uint32_t count = 0;
    JsonNode* values = nullptr;
    // Object: one name per value. Array: null, except for an array made from an object's members.
    const std::string_view* keys = nullptr;
};

inline JsonKind JsonNode::kind() const noexcept { return data_ ? data_->kind : JsonKind::Null; }

inline std::string_view JsonNode::text() const noexcept {
    if (data_ && data_->kind == JsonKind::String) {
        const auto* d = static_cast<const JsonStringData*>(data_);
        return std::string_view(d->chars(), d->size);
    }
    if (data_ && data_->kind == JsonKind::Number) {
        const auto* d = static_cast<const JsonNumberData*>(data_);
        return std::string_view(d->chars(), d->size);
    }
    return std::string_view();
}

inline double JsonNode::number() const noexcept {
    return (data_ && data_->kind == JsonKind::Number) ? static_cast<const JsonNumberData*>(data_)->value : 0.0;
}

inline bool JsonNode::boolean() const noexcept { return data_ && data_->kind == JsonKind::Bool && data_->flag; }

inline const JsonContainerData* JsonNode::container() const noexcept {
    return (data_ && (data_->kind == JsonKind::Object || data_->kind == JsonKind::Array))
               ? static_cast<const JsonContainerData*>(data_)
               : nullptr;
}

inline std::size_t JsonNode::size() const noexcept {
    const JsonContainerData* c = container();
    return c ? c->count : 0;
}

inline const JsonNode& JsonNode::at(std::size_t i) const noexcept {
    const JsonContainerData* c = container();
    return (c && i < c->count) ? c->values[i] : nullNode();
}

inline std::string_view JsonNode::nameAt(std::size_t i) const noexcept {
    const JsonContainerData* c = container();
    return (c && c->keys && i < c->count) ? c->keys[i] : std::string_view();
}

inline const JsonNode* JsonNode::find(std::string_view name) const noexcept {
    if (!data_ || data_->kind != JsonKind::Object) return nullptr;
    const auto* c = static_cast<const JsonContainerData*>(data_);
    for (std::uint32_t i = 0; i < c->count; ++i) {
        if (c->keys[i] == name) return &c->values[i];
    }
    return nullptr;
}

}  // namespace engine

#pragma once
// Builds a node tree from the values of a parse, in text order; shared by the two readers. Every
// piece of the tree lives in the parse's arena. The values of an open container wait on a scratch
// stack and move into their container, sized exactly, when it closes. An object whose names match
// those of the last object closed at the same depth (rows of one table) shares that object's name
// array; a name at the same place as in that object shares its bytes. In a large document, equal
// short scalars share their data. Depth and syntax are the caller's.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/json/JsonNodeData.h"

namespace engine {

class JsonTreeBuilder {
public:
    // Data of a value: nullptr for null, the shared booleans, or data in the arena.
    using Value = JsonNode::Data*;

    explicit JsonTreeBuilder(std::size_t maxValues) : valuesLeft_(maxValues) {}

    std::size_t depth() const { return open_.size(); }
    bool inObject() const { return open_.back().object; }
    // Holds the arena for as long as the root lives.
    JsonNode takeRoot() { return JsonNodeAccess::share(root_); }

    void open(bool object) {
        Open& entry = open_.emplace_back();
        entry.object = object;
        entry.first = values_.size();
        entry.firstKey = keys_.size();
        if (object) entry.shape = shape(open_.size() - 1);
    }

    // A member name of the open object; its value is the next one added.
    void key(std::string_view name) {
        Open& object = open_.back();
        const std::size_t index = keys_.size() - object.firstKey;
        if (index < object.shape.count && sameText(object.shape.keys[index], name)) {
            keys_.push_back(object.shape.keys[index]);
        } else {
            object.sameShape = false;
            keys_.push_back(pool_.copy(name));
        }
    }

    Value closeObject() {
        Open& object = open_.back();
        const std::size_t count = values_.size() - object.first;
        if (count == 0) {
            open_.pop_back();
            return empty(emptyObject_, JsonKind::Object);
        }
        JsonContainerData* d = container(JsonKind::Object, object.first);
        if (object.sameShape && count == object.shape.count) {
            d->keys = object.shape.keys;
        } else {
            auto* keys = static_cast<std::string_view*>(pool_.allocate(count * sizeof(std::string_view)));
            std::memcpy(static_cast<void*>(keys), keys_.data() + object.firstKey, count * sizeof(std::string_view));
            d->keys = keys;
        }
        keys_.resize(object.firstKey);
        open_.pop_back();
        shape(open_.size()) = Shape{d->keys, d->count};
        return d;
    }

    Value closeArray() {
        const std::size_t first = open_.back().first;
        open_.pop_back();
        if (first == values_.size()) return empty(emptyArray_, JsonKind::Array);
        return container(JsonKind::Array, first);
    }

    Value string(std::string_view text) {
        Value* seen = repeated(text, 1);
        if (seen && *seen) return *seen;
        auto* d = pool_.make<JsonStringData>(text.size());
        d->kind = JsonKind::String;
        d->size = static_cast<std::uint32_t>(text.size());
        std::memcpy(d->chars(), text.data(), text.size());
        if (seen) *seen = d;
        return d;
    }

    // A number with its text as written.
    Value number(std::string_view text, double value) {
        Value* seen = repeated(text, 0);
        if (seen && *seen) return *seen;
        auto* d = pool_.make<JsonNumberData>(text.size());
        d->kind = JsonKind::Number;
        d->value = value;
        d->flag = true;
        d->size = static_cast<std::uint32_t>(text.size());
        std::memcpy(d->chars(), text.data(), text.size());
        if (seen) *seen = d;
        return d;
    }

    static Value boolean(bool value) { return JsonNodeAccess::booleanData(value); }

    // Puts a complete value in its place; false when the value limit is reached.
    bool add(Value value) {
        if (valuesLeft_ == 0) return false;
        --valuesLeft_;
        if (open_.empty()) {
            root_ = value;
        } else {
            values_.push_back(value);
        }
        return true;
    }

private:
    struct Shape {
        const std::string_view* keys = nullptr;
        std::size_t count = 0;
    };
    struct Open {
        bool object = false;
        bool sameShape = true;  // object: every name so far came from shape
        std::size_t first = 0;  // index of its first value on the stack
        std::size_t firstKey = 0;
        Shape shape;  // object: the names of the last object closed at its depth
    };

    // Equality of short texts without a call to memcmp.
    static bool sameText(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        std::size_t n = a.size();
        for (; n >= 8; n -= 8, p += 8, q += 8) {
            std::uint64_t x;
            std::uint64_t y;
            std::memcpy(&x, p, 8);
            std::memcpy(&y, q, 8);
            if (x != y) return false;
        }
        for (; n; --n) {
            if (*p++ != *q++) return false;
        }
        return true;
    }

    // Short texts repeat across the rows of a large document (counts, levels, flags); a scalar of one
    // parse is never changed, so equal ones can share their data. The slot of the last scalar of
    // this kind (0 number, 1 string) and text, when the text is short and the parse has made many.
    Value* repeated(std::string_view text, unsigned kind) {
        if (text.size() > 7) return nullptr;
        if (seen_.empty()) {
            if (++scalars_ < kSeenAfter) return nullptr;
            seen_.resize(kSeenSlots);
        }
        std::uint64_t key = shortTextBits(text) | static_cast<std::uint64_t>(text.size() << 1 | kind) << 56;
        Seen& slot = seen_[(key * 0x9E3779B97F4A7C15u) >> (64 - kSeenBits)];
        if (slot.key != key) {
            slot.key = key;
            slot.data = nullptr;
        }
        return &slot.data;
    }

    // The bytes of a text of at most 7 bytes as a little-endian number, from loads of fixed size
    // (a copy of variable size into a number stalls the load that reads it back).
    static std::uint64_t shortTextBits(std::string_view text) {
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t n = text.size();
        if (n >= 4) {
            std::uint32_t low;
            std::uint32_t high;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + n - 4, 4);
            return low | static_cast<std::uint64_t>(high) << (8 * (n - 4));
        }
        if (n == 0) return 0;
        return static_cast<std::uint64_t>(p[0]) | static_cast<std::uint64_t>(p[n / 2]) << (8 * (n / 2)) |
               static_cast<std::uint64_t>(p[n - 1]) << (8 * (n - 1));
    }

    Shape& shape(std::size_t depth) {
        if (depth >= shapes_.size()) shapes_.resize(depth + 1);
        return shapes_[depth];
    }
    JsonContainerData* container(JsonKind kind, std::size_t first) {
        const std::size_t count = values_.size() - first;
        auto* d = pool_.make<JsonContainerData>();
        d->kind = kind;
        d->count = static_cast<std::uint32_t>(count);
        d->values = static_cast<JsonNode*>(pool_.allocate(count * sizeof(JsonNode)));
        for (std::size_t i = 0; i < count; ++i) JsonNodeAccess::place(d->values + i, values_[first + i]);
        values_.resize(first);
        return d;
    }
    // Empty containers of one parse share their data; a change detaches it (copy on write).
    Value empty(JsonContainerData*& shared, JsonKind kind) {
        if (!shared) {
            shared = pool_.make<JsonContainerData>();
            shared->kind = kind;
        }
        return shared;
    }

    std::size_t valuesLeft_;
    JsonSlabPool pool_;
    Value root_ = nullptr;
    JsonContainerData* emptyObject_ = nullptr;
    JsonContainerData* emptyArray_ = nullptr;
    std::vector<Value> values_;
    std::vector<std::string_view> keys_;
    std::vector<Open> open_;
    std::vector<Shape> shapes_;  // names of the last object closed, by depth

    struct Seen {
        std::uint64_t key = 0;  // the text's bytes, its length and kind
        Value data = nullptr;
    };
    static constexpr unsigned kSeenBits = 12;
    static constexpr std::size_t kSeenSlots = std::size_t{1} << kSeenBits;
    static constexpr std::size_t kSeenAfter = 1024;  // short scalars made before sharing starts
    std::size_t scalars_ = 0;
    std::vector<Seen> seen_;
};

}  // namespace engine

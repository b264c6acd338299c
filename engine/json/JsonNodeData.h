#pragma once
// Making and sharing the data behind JsonNode; used by the node, the reader and the writer only.

#include <new>

#include "engine/json/JsonNode.h"

namespace engine {

// Bump allocation of scalar data for one parse. Each slab counts its live objects and is freed
// when the last one goes, whichever thread releases it; the pool itself may go first.
class JsonSlabPool {
public:
    JsonSlabPool() = default;
    JsonSlabPool(const JsonSlabPool&) = delete;
    JsonSlabPool& operator=(const JsonSlabPool&) = delete;
    ~JsonSlabPool() { close(); }

    template <typename T>
    T* make() {
        static_assert(sizeof(T) <= 64 && alignof(T) <= kAlign);
        constexpr std::size_t bytes = (sizeof(T) + kAlign - 1) / kAlign * kAlign;
        if (static_cast<std::size_t>(end_ - cur_) < bytes && !open()) return nullptr;
        T* object = new (cur_) T;
        object->pooled = true;
        cur_ += bytes;
        ++used_;
        return object;
    }

    // Called after the object in the slab was destroyed.
    static void releaseSlot(const void* object) noexcept;

private:
    static constexpr std::size_t kSlabBytes = 32 * 1024;
    static constexpr std::size_t kAlign = 8;                         // enough for every node data type
    static constexpr std::uint32_t kCapacity = kSlabBytes / kAlign;  // more than fit in a slab

    bool open();
    void close() noexcept;

    unsigned char* slab_ = nullptr;
    unsigned char* cur_ = nullptr;
    unsigned char* end_ = nullptr;
    std::uint32_t used_ = 0;
};

struct JsonNodeAccess {
    static JsonNode adopt(JsonNode::Data* data) noexcept { return JsonNode(data); }
    static const JsonNode::Data* data(const JsonNode& node) noexcept { return node.data_; }
    static JsonTextData* newString() {
        auto* d = new JsonTextData;
        d->kind = JsonKind::String;
        return d;
    }
    static JsonNumberData* newNumber() {
        auto* d = new JsonNumberData;
        d->kind = JsonKind::Number;
        return d;
    }
    static JsonObjectData* newObject() {
        auto* d = new JsonObjectData;
        d->kind = JsonKind::Object;
        return d;
    }
    static JsonArrayData* newArray() {
        auto* d = new JsonArrayData;
        d->kind = JsonKind::Array;
        return d;
    }
    static JsonNode boolean(bool value) noexcept;
    // Another owner of data that is already owned.
    static JsonNode share(JsonNode::Data* data) noexcept;
};

// True when the reader accepts this text as a number (JSON grammar and the reader's range).
bool jsonReaderAcceptsNumber(std::string_view text);

}  // namespace engine

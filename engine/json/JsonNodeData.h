#pragma once
// Making and sharing the data behind JsonNode; used by the node, the reader and the writer only.

#include <cstring>
#include <new>

#include "engine/json/JsonNode.h"

namespace engine {

struct JsonArena;

// Bump allocation of the data of one parse: nodes, texts, value and name arrays. The blocks form an
// arena that every handle to its data counts on; it is freed whole, with its last handle, whichever
// thread drops it. The pool holds the arena while it fills it and may go first.
class JsonSlabPool {
public:
    JsonSlabPool() = default;
    JsonSlabPool(const JsonSlabPool&) = delete;
    JsonSlabPool& operator=(const JsonSlabPool&) = delete;
    ~JsonSlabPool();

    // Room of 8-byte alignment; throws std::bad_alloc when memory runs out.
    void* allocate(std::size_t bytes) {
        unsigned char* block;
        return allocateIn(bytes, block);
    }

    // Node data with `extra` bytes after it. Its refs hold its distance from the start of its
    // block, where the block's header names the arena.
    template <typename T>
    T* make(std::size_t extra = 0) {
        static_assert(alignof(T) <= kAlign);
        unsigned char* block;
        unsigned char* room = allocateIn(sizeof(T) + extra, block);
        T* object = new (room) T;
        object->pooled = true;
        object->refs.store(static_cast<std::uint32_t>(room - block), std::memory_order_relaxed);
        return object;
    }

    // A copy of the bytes in the arena.
    std::string_view copy(std::string_view text) {
        if (text.empty()) return std::string_view("", 0);
        char* room = static_cast<char*>(allocate(text.size()));
        std::memcpy(room, text.data(), text.size());
        return std::string_view(room, text.size());
    }

    // The size of an arena's blocks; a larger piece gets a block of its own.
    static constexpr std::size_t kSlabBytes = 32 * 1024;

private:
    static constexpr std::size_t kAlign = 8;

    // Room, and the start of the block that holds it.
    unsigned char* allocateIn(std::size_t bytes, unsigned char*& block) {
        bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
        if (static_cast<std::size_t>(end_ - cur_) >= bytes) {
            unsigned char* room = cur_;
            cur_ += bytes;
            block = slab_;
            return room;
        }
        return allocateSlow(bytes, block);
    }
    unsigned char* allocateSlow(std::size_t bytes, unsigned char*& block);

    JsonArena* arena_ = nullptr;
    unsigned char* slab_ = nullptr;
    unsigned char* cur_ = nullptr;
    unsigned char* end_ = nullptr;
};

struct JsonNodeAccess {
    static JsonNode adopt(JsonNode::Data* data) noexcept { return JsonNode(data); }
    static const JsonNode::Data* data(const JsonNode& node) noexcept { return node.data_; }
    // Puts data in a slot of arena memory without counting: arena slots are never destroyed.
    static void place(JsonNode* slot, JsonNode::Data* data) noexcept { new (slot) JsonNode(data); }
    static JsonNode::Data* booleanData(bool value) noexcept;
    static JsonNode boolean(bool value) noexcept { return JsonNode(booleanData(value)); }
    // Another owner of data that is already owned.
    static JsonNode share(JsonNode::Data* data) noexcept;
};

// True when the reader accepts this text as a number (JSON grammar and the reader's range).
bool jsonReaderAcceptsNumber(std::string_view text);

}  // namespace engine

#include "engine/json/JsonNode.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/base/NumberText.h"
#include "engine/json/JsonNodeData.h"

namespace engine {

// At the start of every block of an arena.
struct JsonBlockHeader {
    JsonArena* arena;
    JsonBlockHeader* next;
};

// The blocks of one parse; counted by every handle to data in them.
struct JsonArena {
    std::atomic<std::uint32_t> refs{1};
    JsonBlockHeader* blocks = nullptr;
};

namespace {

using BlockHeader = JsonBlockHeader;
constexpr std::size_t kBlockHeaderBytes = 16;
static_assert(sizeof(BlockHeader) <= kBlockHeaderBytes);

const JsonNode kNullNode;

// Data that a program built: the containers own their values and names.
struct JsonHeapContainer : JsonContainerData {
    std::vector<JsonNode> elements;
    std::vector<std::string> names;       // object: one per element; array: empty unless named
    std::vector<std::string_view> views;  // the names, where keys points
    bool named = false;

    // Points the base at the vectors after a change.
    void sync() {
        count = static_cast<std::uint32_t>(elements.size());
        values = elements.data();
        if (!named) return;
        if (views.size() != names.size()) refreshViews();
        keys = views.data();
    }
    // After names moved or shifted: short names live inside the string objects.
    void refreshViews() { views.assign(names.begin(), names.end()); }
    void addName(std::string_view name) {
        const std::string* before = names.data();
        names.emplace_back(name);
        if (names.data() == before) {
            views.emplace_back(names.back());
        } else {
            refreshViews();
        }
    }
};

JsonHeapContainer* newContainer(JsonKind kind, bool named) {
    auto* d = new JsonHeapContainer;
    d->kind = kind;
    d->named = named;
    return d;
}

JsonArena* arenaOf(const JsonNode::Data* d) noexcept {
    const auto* block = reinterpret_cast<const unsigned char*>(d) - d->refs.load(std::memory_order_relaxed);
    return reinterpret_cast<const BlockHeader*>(block)->arena;
}

void freeArena(JsonArena* arena) noexcept {
    for (BlockHeader* block = arena->blocks; block;) {
        BlockHeader* next = block->next;
        std::free(block);
        block = next;
    }
    delete arena;
}

void releaseArena(JsonArena* arena) noexcept {
    // A sole owner needs no atomic step: no other handle exists that could copy it meanwhile.
    if (arena->refs.load(std::memory_order_acquire) != 1 && arena->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    freeArena(arena);
}

// Static data (the two booleans) is shared by every thread and never counted.
void retain(JsonNode::Data* d) noexcept {
    if (!d || d->immortal) return;
    if (d->pooled) {
        arenaOf(d)->refs.fetch_add(1, std::memory_order_relaxed);
    } else {
        d->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

template <typename T>
void destroyText(JsonNode::Data* d) noexcept {
    auto* object = static_cast<T*>(d);
    object->~T();
    ::operator delete(object);
}

void release(JsonNode::Data* d) noexcept {
    if (!d || d->immortal) return;
    if (d->pooled) {
        releaseArena(arenaOf(d));
        return;
    }
    if (d->refs.load(std::memory_order_acquire) != 1 && d->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    switch (d->kind) {
        case JsonKind::Object:
        case JsonKind::Array:
            delete static_cast<JsonHeapContainer*>(d);
            break;
        case JsonKind::Number:
            destroyText<JsonNumberData>(d);
            break;
        default:
            destroyText<JsonStringData>(d);
            break;
    }
}

JsonNode::Data* boolData(bool value) {
    static JsonNode::Data* const data = [] {
        static JsonNode::Data both[2];
        for (int i = 0; i < 2; ++i) {
            both[i].kind = JsonKind::Bool;
            both[i].flag = i == 1;
            both[i].immortal = true;
        }
        return both;
    }();
    return &data[value ? 1 : 0];
}

const JsonContainerData* asObject(const JsonNode::Data* d) {
    return (d && d->kind == JsonKind::Object) ? static_cast<const JsonContainerData*>(d) : nullptr;
}

const JsonContainerData* asArray(const JsonNode::Data* d) {
    return (d && d->kind == JsonKind::Array) ? static_cast<const JsonContainerData*>(d) : nullptr;
}

// The heap block of data whose bytes follow it.
template <typename T>
T* newText(std::string_view text) {
    T* d = new (::operator new(sizeof(T) + text.size())) T;
    d->size = static_cast<std::uint32_t>(text.size());
    if (!text.empty()) std::memcpy(d->chars(), text.data(), text.size());
    return d;
}

JsonNode numberNode(std::string_view text, double value, bool readerAccepts) {
    auto* d = newText<JsonNumberData>(text);
    d->kind = JsonKind::Number;
    d->value = value;
    d->flag = readerAccepts;
    return JsonNodeAccess::adopt(d);
}

// Scratch node handed out by building calls that do not apply; reset on each such call.
JsonNode& scratchNode() {
    static thread_local JsonNode scratch;
    scratch = JsonNode();
    return scratch;
}

// The heap container of this node, made a private copy first when shared or in an arena.
JsonHeapContainer* ownContainer(JsonNode::Data*& data) {
    if (!data->pooled && data->refs.load(std::memory_order_acquire) == 1) return static_cast<JsonHeapContainer*>(data);
    const auto* from = static_cast<const JsonContainerData*>(data);
    const bool named = data->kind == JsonKind::Object || from->keys;
    JsonHeapContainer* copy = newContainer(data->kind, named);
    copy->elements.assign(from->values, from->values + from->count);
    if (named) {
        copy->names.reserve(from->count);
        for (std::uint32_t i = 0; i < from->count; ++i) copy->names.emplace_back(from->keys[i]);
    }
    copy->sync();
    release(data);
    data = copy;
    return copy;
}

}  // namespace

JsonSlabPool::~JsonSlabPool() {
    if (arena_) releaseArena(arena_);
}

unsigned char* JsonSlabPool::allocateSlow(std::size_t bytes, unsigned char*& block) {
    if (!arena_) arena_ = new JsonArena;
    // A large piece gets a block of its own; the slab being filled stays.
    const bool own = bytes > kSlabBytes / 4;
    const std::size_t size = own ? kBlockHeaderBytes + bytes : kSlabBytes;
    auto* memory = static_cast<unsigned char*>(std::malloc(size));
    if (!memory) throw std::bad_alloc();
    arena_->blocks = new (memory) BlockHeader{arena_, arena_->blocks};
    block = memory;
    unsigned char* room = memory + kBlockHeaderBytes;
    if (!own) {
        slab_ = memory;
        cur_ = room + bytes;
        end_ = memory + size;
    }
    return room;
}

JsonNode::Data* JsonNodeAccess::booleanData(bool value) noexcept { return boolData(value); }

JsonNode JsonNodeAccess::share(JsonNode::Data* data) noexcept {
    retain(data);
    return JsonNode(data);
}

JsonNode::JsonNode(const JsonNode& other) noexcept : data_(other.data_) { retain(data_); }

JsonNode& JsonNode::operator=(const JsonNode& other) noexcept {
    if (data_ != other.data_) {
        retain(other.data_);
        release(data_);
        data_ = other.data_;
    }
    return *this;
}

void JsonNode::releaseData(Data* data) noexcept { release(data); }

JsonNode JsonNode::object() { return JsonNode(newContainer(JsonKind::Object, true)); }

JsonNode JsonNode::array() { return JsonNode(newContainer(JsonKind::Array, false)); }

JsonNode JsonNode::string(std::string_view value) {
    auto* d = newText<JsonStringData>(value);
    d->kind = JsonKind::String;
    return JsonNode(d);
}

JsonNode JsonNode::number(double value) {
    if (!std::isfinite(value)) return numberNode(formatDoubleShortest(value), value, false);
    std::string text = formatDoubleShortest(value);
    // Plain decimal that the reader would refuse (near the largest double) falls back to an exponent.
    if (std::fabs(value) >= 1e300 && !jsonReaderAcceptsNumber(text)) {
        char buffer[64];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        text.assign(buffer, r.ptr);
    }
    return numberNode(text, value, true);
}

JsonNode JsonNode::integer(std::int64_t value) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return numberNode(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)), static_cast<double>(value),
                      true);
}

JsonNode JsonNode::numberText(std::string_view text) {
    return numberNode(text, parseDoublePrefix(text), jsonReaderAcceptsNumber(text));
}

JsonNode JsonNode::boolean(bool value) { return JsonNodeAccess::boolean(value); }

const JsonNode& JsonNode::nullNode() noexcept { return kNullNode; }

void JsonNode::detach() {
    // Scalars never change in place and need no copy.
    if (container()) ownContainer(data_);
}

JsonNode& JsonNode::append(JsonNode value) {
    if (!data_) *this = array();
    if (data_->kind != JsonKind::Array) return scratchNode();
    JsonHeapContainer* a = ownContainer(data_);
    if (a->named) a->addName(std::string_view());
    a->elements.push_back(std::move(value));
    a->sync();
    return a->elements.back();
}

JsonNode& JsonNode::add(std::string_view name, JsonNode value) {
    if (!data_) *this = object();
    if (data_->kind != JsonKind::Object) return scratchNode();
    JsonHeapContainer* o = ownContainer(data_);
    o->addName(name);
    o->elements.push_back(std::move(value));
    o->sync();
    return o->elements.back();
}

JsonNode& JsonNode::set(std::string_view name, JsonNode value) {
    if (const JsonContainerData* view = asObject(data_)) {
        for (std::uint32_t i = 0; i < view->count; ++i) {
            if (view->keys[i] == name) {
                JsonNode& slot = ownContainer(data_)->elements[i];
                slot = std::move(value);
                return slot;
            }
        }
    }
    return add(name, std::move(value));
}

bool JsonNode::remove(std::string_view name) {
    const JsonContainerData* view = asObject(data_);
    if (!view) return false;
    std::uint32_t index = 0;
    while (index < view->count && view->keys[index] != name) ++index;
    if (index == view->count) return false;
    JsonHeapContainer* o = ownContainer(data_);
    o->elements.erase(o->elements.begin() + index);
    o->names.erase(o->names.begin() + index);
    o->refreshViews();
    o->sync();
    return true;
}

void JsonNode::clear() {
    if (asObject(data_)) {
        *this = object();
    } else if (asArray(data_)) {
        *this = array();
    } else {
        *this = JsonNode();
    }
}

JsonNode& JsonNode::mutableAt(std::size_t i) {
    if (i >= size()) return scratchNode();
    return ownContainer(data_)->elements[i];
}

void JsonNode::reserve(std::size_t n) {
    if (!container()) return;
    JsonHeapContainer* c = ownContainer(data_);
    c->elements.reserve(n);
    if (c->named) {
        c->names.reserve(n);
        c->refreshViews();
    }
    c->sync();
}

JsonNode JsonNode::toObject() const {
    if (asObject(data_)) return *this;
    JsonHeapContainer* d = newContainer(JsonKind::Object, true);
    JsonNode result(d);
    if (const JsonContainerData* a = asArray(data_)) {
        d->elements.assign(a->values, a->values + a->count);
        d->names.reserve(a->count);
        for (std::uint32_t i = 0; i < a->count; ++i) d->names.emplace_back(a->keys ? a->keys[i] : std::string_view());
    }
    d->sync();
    return result;
}

JsonNode JsonNode::toArray() const {
    if (asArray(data_)) return *this;
    JsonHeapContainer* d = newContainer(JsonKind::Array, false);
    JsonNode result(d);
    if (const JsonContainerData* o = asObject(data_)) {
        d->named = true;
        d->elements.assign(o->values, o->values + o->count);
        d->names.assign(o->keys, o->keys + o->count);
    }
    d->sync();
    return result;
}

bool JsonNode::operator==(const JsonNode& other) const noexcept {
    if (data_ == other.data_) return true;
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case JsonKind::Null:
            return true;
        case JsonKind::Bool:
            return boolean() == other.boolean();
        case JsonKind::Number:
            return number() == other.number();
        case JsonKind::String:
            return text() == other.text();
        case JsonKind::Array:
        case JsonKind::Object: {
            const JsonContainerData* a = container();
            const JsonContainerData* b = other.container();
            if (a->count != b->count) return false;
            const bool object = kind() == JsonKind::Object;
            for (std::uint32_t i = 0; i < a->count; ++i) {
                if (object && a->keys[i] != b->keys[i]) return false;
                if (!(a->values[i] == b->values[i])) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine

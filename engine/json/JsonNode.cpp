#include "engine/json/JsonNode.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/base/NumberText.h"
#include "engine/json/JsonNodeData.h"

namespace engine {

namespace {

const std::string kEmptyText;
const JsonNode kNullNode;

// Static data (the two booleans) is shared by every thread and never counted.
void retain(JsonNode::Data* d) noexcept {
    if (d && !d->immortal) d->refs.fetch_add(1, std::memory_order_relaxed);
}

template <typename T>
void destroy(JsonNode::Data* d) noexcept {
    auto* object = static_cast<T*>(d);
    if (d->pooled) {
        object->~T();
        JsonSlabPool::releaseSlot(object);
    } else {
        delete object;
    }
}

void release(JsonNode::Data* d) noexcept {
    if (!d || d->immortal) return;
    // A sole owner needs no atomic step: no other handle exists that could copy it meanwhile.
    if (d->refs.load(std::memory_order_acquire) != 1 && d->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    switch (d->kind) {
        case JsonKind::Object:
            destroy<JsonObjectData>(d);
            break;
        case JsonKind::Array:
            destroy<JsonArrayData>(d);
            break;
        case JsonKind::Number:
            destroy<JsonNumberData>(d);
            break;
        default:
            destroy<JsonTextData>(d);
            break;
    }
}

JsonTextData* boolData(bool value) {
    static JsonTextData* const data = [] {
        static JsonTextData both[2];
        for (int i = 0; i < 2; ++i) {
            both[i].kind = JsonKind::Bool;
            both[i].flag = i == 1;
            both[i].immortal = true;
        }
        return both;
    }();
    return &data[value ? 1 : 0];
}

const JsonObjectData* asObject(const JsonNode::Data* d) {
    return (d && d->kind == JsonKind::Object) ? static_cast<const JsonObjectData*>(d) : nullptr;
}

const JsonArrayData* asArray(const JsonNode::Data* d) {
    return (d && d->kind == JsonKind::Array) ? static_cast<const JsonArrayData*>(d) : nullptr;
}

JsonNode numberNode(std::string text, double value, bool readerAccepts) {
    JsonNumberData* d = JsonNodeAccess::newNumber();
    d->text = std::move(text);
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

struct SlabHeader {
    std::atomic<std::uint32_t> live;
};
constexpr std::size_t kSlabHeaderBytes = 64;

}  // namespace

bool JsonSlabPool::open() {
    close();
    void* memory = std::aligned_alloc(kSlabBytes, kSlabBytes);
    if (!memory) return false;
    slab_ = static_cast<unsigned char*>(memory);
    new (slab_) SlabHeader{kCapacity};
    cur_ = slab_ + kSlabHeaderBytes;
    end_ = slab_ + kSlabBytes;
    used_ = 0;
    return true;
}

void JsonSlabPool::close() noexcept {
    if (!slab_) return;
    auto* header = reinterpret_cast<SlabHeader*>(slab_);
    const std::uint32_t unused = kCapacity - used_;
    if (header->live.fetch_sub(unused, std::memory_order_acq_rel) == unused) {
        header->~SlabHeader();
        std::free(slab_);
    }
    slab_ = cur_ = end_ = nullptr;
}

void JsonSlabPool::releaseSlot(const void* object) noexcept {
    auto address = reinterpret_cast<std::uintptr_t>(object) & ~static_cast<std::uintptr_t>(kSlabBytes - 1);
    auto* slab = reinterpret_cast<unsigned char*>(address);
    auto* header = reinterpret_cast<SlabHeader*>(slab);
    if (header->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        header->~SlabHeader();
        std::free(slab);
    }
}

JsonNode JsonNodeAccess::boolean(bool value) noexcept { return JsonNode(boolData(value)); }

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

JsonNode JsonNode::object() { return JsonNode(JsonNodeAccess::newObject()); }

JsonNode JsonNode::array() { return JsonNode(JsonNodeAccess::newArray()); }

JsonNode JsonNode::string(std::string_view value) {
    JsonTextData* d = JsonNodeAccess::newString();
    d->text.assign(value.data(), value.size());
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
    return numberNode(std::move(text), value, true);
}

JsonNode JsonNode::integer(std::int64_t value) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return numberNode(std::string(buffer, r.ptr), static_cast<double>(value), true);
}

JsonNode JsonNode::numberText(std::string_view text) {
    return numberNode(std::string(text), parseDoublePrefix(text), jsonReaderAcceptsNumber(text));
}

JsonNode JsonNode::boolean(bool value) { return JsonNodeAccess::boolean(value); }

const std::string& JsonNode::emptyText() noexcept { return kEmptyText; }

const JsonNode& JsonNode::nullNode() noexcept { return kNullNode; }

void JsonNode::detach() {
    if (!data_ || data_->refs.load(std::memory_order_acquire) == 1) return;
    // Scalars never change in place and need no copy.
    if (const JsonObjectData* o = asObject(data_)) {
        JsonObjectData* copy = JsonNodeAccess::newObject();
        copy->members = o->members;
        release(data_);
        data_ = copy;
    } else if (const JsonArrayData* a = asArray(data_)) {
        JsonArrayData* copy = JsonNodeAccess::newArray();
        copy->elements = a->elements;
        if (a->names) copy->names = std::make_unique<std::vector<std::string>>(*a->names);
        release(data_);
        data_ = copy;
    }
}

JsonNode& JsonNode::append(JsonNode value) {
    if (!data_) *this = array();
    if (data_->kind != JsonKind::Array) return scratchNode();
    detach();
    auto* a = static_cast<JsonArrayData*>(data_);
    if (a->names) a->names->emplace_back();
    a->elements.push_back(std::move(value));
    return a->elements.back();
}

JsonNode& JsonNode::add(std::string_view name, JsonNode value) {
    if (!data_) *this = object();
    if (data_->kind != JsonKind::Object) return scratchNode();
    detach();
    auto* o = static_cast<JsonObjectData*>(data_);
    o->members.push_back(JsonMember{std::string(name), std::move(value)});
    return o->members.back().value;
}

JsonNode& JsonNode::set(std::string_view name, JsonNode value) {
    if (asObject(data_)) {
        detach();
        for (JsonMember& m : static_cast<JsonObjectData*>(data_)->members) {
            if (m.name == name) {
                m.value = std::move(value);
                return m.value;
            }
        }
    }
    return add(name, std::move(value));
}

bool JsonNode::remove(std::string_view name) {
    const JsonObjectData* view = asObject(data_);
    if (!view) return false;
    std::size_t index = 0;
    while (index < view->members.size() && view->members[index].name != name) ++index;
    if (index == view->members.size()) return false;
    detach();
    auto& members = static_cast<JsonObjectData*>(data_)->members;
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(index));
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
    detach();
    if (data_->kind == JsonKind::Object) return static_cast<JsonObjectData*>(data_)->members[i].value;
    return static_cast<JsonArrayData*>(data_)->elements[i];
}

void JsonNode::reserve(std::size_t n) {
    if (asObject(data_)) {
        detach();
        static_cast<JsonObjectData*>(data_)->members.reserve(n);
    } else if (asArray(data_)) {
        detach();
        static_cast<JsonArrayData*>(data_)->elements.reserve(n);
    }
}

JsonNode JsonNode::toObject() const {
    if (asObject(data_)) return *this;
    JsonObjectData* d = JsonNodeAccess::newObject();
    JsonNode result(d);
    if (const JsonArrayData* a = asArray(data_)) {
        d->members.reserve(a->elements.size());
        for (std::size_t i = 0; i < a->elements.size(); ++i) {
            d->members.push_back(JsonMember{a->names ? (*a->names)[i] : std::string(), a->elements[i]});
        }
    }
    return result;
}

JsonNode JsonNode::toArray() const {
    if (asArray(data_)) return *this;
    JsonArrayData* d = JsonNodeAccess::newArray();
    JsonNode result(d);
    if (const JsonObjectData* o = asObject(data_)) {
        d->elements.reserve(o->members.size());
        d->names = std::make_unique<std::vector<std::string>>();
        d->names->reserve(o->members.size());
        for (const JsonMember& m : o->members) {
            d->elements.push_back(m.value);
            d->names->push_back(m.name);
        }
    }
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
        case JsonKind::Array: {
            const auto& a = asArray(data_)->elements;
            const auto& b = asArray(other.data_)->elements;
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (!(a[i] == b[i])) return false;
            }
            return true;
        }
        case JsonKind::Object: {
            const auto& a = asObject(data_)->members;
            const auto& b = asObject(other.data_)->members;
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (a[i].name != b[i].name || !(a[i].value == b[i].value)) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine

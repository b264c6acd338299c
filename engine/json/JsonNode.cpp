#include "engine/json/JsonNode.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/NumberText.h"
#include "engine/json/JsonNodeData.h"

namespace engine {

namespace {

const std::string kEmptyText;
const JsonNode kNullNode;

void retain(JsonNode::Data* d) noexcept {
    if (d) d->refs.fetch_add(1, std::memory_order_relaxed);
}

void release(JsonNode::Data* d) noexcept {
    if (!d || d->refs.fetch_sub(1, std::memory_order_acq_rel) != 1 || d->immortal) return;
    if (d->kind == JsonKind::Array || d->kind == JsonKind::Object) {
        delete static_cast<JsonContainerData*>(d);
    } else {
        delete static_cast<JsonScalarData*>(d);
    }
}

JsonScalarData* boolData(bool value) {
    static JsonScalarData* const data = [] {
        static JsonScalarData both[2];
        for (int i = 0; i < 2; ++i) {
            both[i].kind = JsonKind::Bool;
            both[i].flag = i == 1;
            both[i].immortal = true;
            both[i].value = i;
        }
        return both;
    }();
    return &data[value ? 1 : 0];
}

const JsonScalarData* scalar(const JsonNode::Data* d) {
    return (d && d->kind != JsonKind::Array && d->kind != JsonKind::Object)
               ? static_cast<const JsonScalarData*>(d)
               : nullptr;
}

const JsonContainerData* container(const JsonNode::Data* d) {
    return (d && (d->kind == JsonKind::Array || d->kind == JsonKind::Object))
               ? static_cast<const JsonContainerData*>(d)
               : nullptr;
}

JsonNode numberNode(std::string text, double value, bool readerAccepts) {
    JsonScalarData* d = JsonNodeAccess::newScalar(JsonKind::Number);
    d->text = std::move(text);
    d->value = value;
    d->flag = readerAccepts;
    return JsonNodeAccess::adopt(d);
}

// Scratch node handed out by mutableAt for an index out of range; reset on each such call.
JsonNode& scratchNode() {
    static thread_local JsonNode scratch;
    scratch = JsonNode();
    return scratch;
}

}  // namespace

JsonNode JsonNodeAccess::boolean(bool value) noexcept {
    JsonScalarData* d = boolData(value);
    retain(d);
    return JsonNode(d);
}

JsonNode::JsonNode(const JsonNode& other) noexcept : data_(other.data_) { retain(data_); }

JsonNode::JsonNode(JsonNode&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}

JsonNode& JsonNode::operator=(const JsonNode& other) noexcept {
    if (data_ != other.data_) {
        retain(other.data_);
        release(data_);
        data_ = other.data_;
    }
    return *this;
}

JsonNode& JsonNode::operator=(JsonNode&& other) noexcept {
    if (this != &other) {
        release(data_);
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

JsonNode::~JsonNode() { release(data_); }

JsonNode JsonNode::object() { return JsonNode(JsonNodeAccess::newContainer(JsonKind::Object)); }

JsonNode JsonNode::array() { return JsonNode(JsonNodeAccess::newContainer(JsonKind::Array)); }

JsonNode JsonNode::string(std::string_view value) {
    JsonScalarData* d = JsonNodeAccess::newScalar(JsonKind::String);
    d->text.assign(value.data(), value.size());
    return JsonNode(d);
}

JsonNode JsonNode::number(double value) {
    if (!std::isfinite(value)) return numberNode(formatDoubleShortest(value), value, false);
    std::string text = formatDoubleShortest(value);
    // Plain decimal beyond the reader's range (near the largest double) falls back to an exponent.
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

JsonKind JsonNode::kind() const noexcept { return data_ ? data_->kind : JsonKind::Null; }

const std::string& JsonNode::text() const noexcept {
    const JsonScalarData* s = scalar(data_);
    return (s && s->kind != JsonKind::Bool) ? s->text : kEmptyText;
}

double JsonNode::number() const noexcept {
    const JsonScalarData* s = scalar(data_);
    return (s && s->kind == JsonKind::Number) ? s->value : 0.0;
}

bool JsonNode::boolean() const noexcept { return data_ && data_->kind == JsonKind::Bool && data_->flag; }

std::size_t JsonNode::size() const noexcept {
    const JsonContainerData* c = container(data_);
    return c ? c->values.size() : 0;
}

const JsonNode& JsonNode::at(std::size_t i) const noexcept {
    const JsonContainerData* c = container(data_);
    return (c && i < c->values.size()) ? c->values[i] : kNullNode;
}

const std::string& JsonNode::nameAt(std::size_t i) const noexcept {
    const JsonContainerData* c = container(data_);
    return (c && i < c->names.size()) ? c->names[i] : kEmptyText;
}

const JsonNode* JsonNode::find(std::string_view name) const noexcept {
    if (!data_ || data_->kind != JsonKind::Object) return nullptr;
    const auto* c = static_cast<const JsonContainerData*>(data_);
    for (std::size_t i = 0, n = c->names.size(); i < n; ++i) {
        if (c->names[i] == name) return &c->values[i];
    }
    return nullptr;
}

void JsonNode::detach() {
    if (!data_ || (data_->refs.load(std::memory_order_acquire) == 1 && !data_->immortal)) return;
    if (const JsonContainerData* c = container(data_)) {
        JsonContainerData* copy = JsonNodeAccess::newContainer(c->kind);
        copy->values = c->values;
        copy->names = c->names;
        release(data_);
        data_ = copy;
    }
    // Scalars are never changed in place: nothing to detach.
}

JsonNode& JsonNode::append(JsonNode value) {
    if (!data_) *this = array();
    if (data_->kind != JsonKind::Array) return scratchNode();
    detach();
    auto* c = static_cast<JsonContainerData*>(data_);
    if (!c->names.empty()) c->names.emplace_back();
    c->values.push_back(std::move(value));
    return c->values.back();
}

JsonNode& JsonNode::add(std::string_view name, JsonNode value) {
    if (!data_) *this = object();
    if (data_->kind != JsonKind::Object) return scratchNode();
    detach();
    auto* c = static_cast<JsonContainerData*>(data_);
    c->names.emplace_back(name);
    c->values.push_back(std::move(value));
    return c->values.back();
}

JsonNode& JsonNode::set(std::string_view name, JsonNode value) {
    if (data_ && data_->kind == JsonKind::Object) {
        detach();
        auto* c = static_cast<JsonContainerData*>(data_);
        for (std::size_t i = 0, n = c->names.size(); i < n; ++i) {
            if (c->names[i] == name) {
                c->values[i] = std::move(value);
                return c->values[i];
            }
        }
    }
    return add(name, std::move(value));
}

bool JsonNode::remove(std::string_view name) {
    if (!data_ || data_->kind != JsonKind::Object) return false;
    const auto* view = static_cast<const JsonContainerData*>(data_);
    std::size_t index = 0;
    while (index < view->names.size() && view->names[index] != name) ++index;
    if (index == view->names.size()) return false;
    detach();
    auto* c = static_cast<JsonContainerData*>(data_);
    c->names.erase(c->names.begin() + static_cast<std::ptrdiff_t>(index));
    c->values.erase(c->values.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void JsonNode::clear() {
    if (!container(data_)) {
        *this = JsonNode();
        return;
    }
    if (data_->refs.load(std::memory_order_acquire) != 1) {
        *this = data_->kind == JsonKind::Array ? array() : object();
        return;
    }
    auto* c = static_cast<JsonContainerData*>(data_);
    c->values.clear();
    c->names.clear();
}

JsonNode& JsonNode::mutableAt(std::size_t i) {
    if (i >= size()) return scratchNode();
    detach();
    return static_cast<JsonContainerData*>(data_)->values[i];
}

void JsonNode::reserve(std::size_t n) {
    if (!container(data_)) return;
    detach();
    auto* c = static_cast<JsonContainerData*>(data_);
    c->values.reserve(n);
    if (c->kind == JsonKind::Object) c->names.reserve(n);
}

JsonNode JsonNode::toObject() const {
    const JsonContainerData* c = container(data_);
    if (!c) return object();
    if (c->kind == JsonKind::Object) return *this;
    JsonContainerData* d = JsonNodeAccess::newContainer(JsonKind::Object);
    d->values = c->values;
    d->names = c->names;
    d->names.resize(d->values.size());
    return JsonNode(d);
}

JsonNode JsonNode::toArray() const {
    const JsonContainerData* c = container(data_);
    if (!c) return array();
    if (c->kind == JsonKind::Array) return *this;
    JsonContainerData* d = JsonNodeAccess::newContainer(JsonKind::Array);
    d->values = c->values;
    d->names = c->names;
    return JsonNode(d);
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
            const JsonContainerData* a = container(data_);
            const JsonContainerData* b = container(other.data_);
            if (a->values.size() != b->values.size()) return false;
            if (a->kind == JsonKind::Object && a->names != b->names) return false;
            for (std::size_t i = 0; i < a->values.size(); ++i) {
                if (!(a->values[i] == b->values[i])) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine

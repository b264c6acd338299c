#pragma once
// Builds a node tree from the values of a parse, in text order; shared by the two readers. An
// object collects its members in place, its room reserved from the size of the last object closed
// at the same depth (rows of one table share their keys); array elements wait on a scratch stack
// and move into their array, sized exactly, when it closes. Depth and syntax are the caller's.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/json/JsonNodeData.h"

namespace engine {

class JsonTreeBuilder {
public:
    explicit JsonTreeBuilder(std::size_t maxValues) : valuesLeft_(maxValues) {}

    std::size_t depth() const { return open_.size(); }
    bool inObject() const { return open_.back().object; }
    JsonNode takeRoot() { return std::move(root_); }

    void open(bool object) {
        Open& entry = open_.emplace_back();
        entry.object = object;
        entry.first = elements_.size();
    }

    // A member name of the open object; its value is the next one added.
    void key(std::string_view name) {
        Open& object = open_.back();
        if (!object.members) {
            // The data of the object, made on its first member: empty objects share one data.
            auto* d = pool_.make<JsonObjectData>();
            if (!d) d = JsonNodeAccess::newObject();
            d->kind = JsonKind::Object;
            object.node = JsonNodeAccess::adopt(d);
            d->members.reserve(std::max<std::size_t>(sizeHint(open_.size() - 1), 1));
            object.members = &d->members;
        }
        object.members->emplace_back().name.assign(name.data(), name.size());
    }

    JsonNode closeObject() {
        Open& object = open_.back();
        const std::size_t count = object.members ? object.members->size() : 0;
        sizeHint(open_.size() - 1) = count;
        if (count == 0) {
            open_.pop_back();
            return shared(emptyObject_, true);
        }
        if (object.members->capacity() != count) object.members->shrink_to_fit();
        JsonNode node = std::move(object.node);
        open_.pop_back();
        return node;
    }

    JsonNode closeArray() {
        const std::size_t first = open_.back().first;
        open_.pop_back();
        if (first == elements_.size()) return shared(emptyArray_, false);
        auto* d = pool_.make<JsonArrayData>();
        if (!d) d = JsonNodeAccess::newArray();
        d->kind = JsonKind::Array;
        JsonNode node = JsonNodeAccess::adopt(d);
        auto from = elements_.begin() + static_cast<std::ptrdiff_t>(first);
        d->elements.assign(std::make_move_iterator(from), std::make_move_iterator(elements_.end()));
        elements_.erase(from, elements_.end());
        return node;
    }

    JsonNode string(std::string_view text) {
        auto* d = pool_.make<JsonTextData>();
        if (!d) d = JsonNodeAccess::newString();
        d->kind = JsonKind::String;
        d->text.assign(text.data(), text.size());
        return JsonNodeAccess::adopt(d);
    }

    // A number with its text as written.
    JsonNode number(std::string_view text, double value) {
        auto* d = pool_.make<JsonNumberData>();
        if (!d) d = JsonNodeAccess::newNumber();
        d->kind = JsonKind::Number;
        d->text.assign(text.data(), text.size());
        d->value = value;
        d->flag = true;
        return JsonNodeAccess::adopt(d);
    }

    // Puts a complete value in its place; false when the value limit is reached.
    bool add(JsonNode&& value) {
        if (valuesLeft_ == 0) return false;
        --valuesLeft_;
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().object) {
            open_.back().members->back().value = std::move(value);  // the member that key opened
        } else {
            elements_.push_back(std::move(value));
        }
        return true;
    }

private:
    struct Open {
        bool object = false;
        std::size_t first = 0;                       // array: index of its first element on the stack
        JsonNode node;                               // object: owns its data once a member came
        std::vector<JsonMember>* members = nullptr;  // object: that data's members
    };

    std::size_t& sizeHint(std::size_t depth) {
        if (depth >= sizeHints_.size()) sizeHints_.resize(depth + 1, 0);
        return sizeHints_[depth];
    }
    // Empty containers of one parse share their data; a change detaches it (copy on write).
    static JsonNode shared(JsonNode& empty, bool object) {
        if (empty.isNull()) empty = object ? JsonNode::object() : JsonNode::array();
        return empty;
    }

    std::size_t valuesLeft_;
    JsonSlabPool pool_;
    JsonNode root_;
    JsonNode emptyObject_;
    JsonNode emptyArray_;
    std::vector<JsonNode> elements_;
    std::vector<Open> open_;
    std::vector<std::size_t> sizeHints_;  // members of the last object closed, by depth
};

}  // namespace engine

#pragma once
// The item collection of a top saver: items keyed by int id in ascending order, created on
// demand, written in id order. Items that a reload drops are kept aside, not freed, so
// pointers handed out earlier never dangle.

#include <map>
#include <memory>
#include <vector>

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"
#include "engine/json/JsonNode.h"

template <class Item>
class SaverItems {
public:
    using Map = std::map<int, std::unique_ptr<Item>>;

    const Map& all() const { return items_; }
    bool empty() const { return items_.empty(); }

    // The item of that id, created with its constructor defaults when missing; never null.
    Item* get(int id) {
        auto& slot = items_[id];
        if (!slot) slot = std::make_unique<Item>(id);
        return slot.get();
    }

    Item* find(int id) const {
        auto it = items_.find(id);
        return it == items_.end() ? nullptr : it->second.get();
    }

    // A new item under the id; an item that had it is kept aside.
    Item* replace(int id) {
        auto& slot = items_[id];
        if (slot) retired_.push_back(std::move(slot));
        slot = std::make_unique<Item>(id);
        return slot.get();
    }

    // Destroys the item (explicit removals, not reloads).
    void erase(int id) { items_.erase(id); }
    void destroyAll() { items_.clear(); }

    // Empties the collection for a reload; the dropped items stay allocated.
    void retireAll() {
        for (auto& entry : items_) retired_.push_back(std::move(entry.second));
        items_.clear();
    }

    // Each member of the container names an item, which reads its own member from the container.
    void parseByOwnName(const engine::JsonNode& container) {
        saverjson::forEachMember(container, [&](int id, const engine::JsonNode&) { get(id)->parse(container); });
    }

    // Each member of the container names an item, which reads the member passed to it.
    void parseMembers(const engine::JsonNode& container) {
        saverjson::forEachMember(container, [&](int id, const engine::JsonNode& member) { get(id)->parse(member); });
    }

    // The container object: each item, in ascending id, appends its own member.
    engine::JsonNode dump() const {
        engine::JsonNode out = engine::JsonNode::object();
        for (const auto& entry : items_) entry.second->dump(out);
        return out;
    }

private:
    Map items_;
    std::vector<std::unique_ptr<Item>> retired_;
};

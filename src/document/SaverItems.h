#pragma once
// The item collection of a top saver: items keyed by int id in ascending order, written in id
// order. Reads take a view, which never adds an item; only get() creates one, for a change that
// is kept. Items that a reload drops are kept aside, not freed, so pointers handed out earlier
// never dangle.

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
        if (slot) return slot.get();
        // A stand-in handed out earlier becomes the item, so its readers see what is kept.
        auto standIn = standIns_.find(id);
        if (standIn != standIns_.end()) {
            slot = std::move(standIn->second);
            standIns_.erase(standIn);
        } else {
            slot = std::make_unique<Item>(id);
        }
        return slot.get();
    }

    // The item of that id, or while it is missing a stand-in with its constructor defaults that
    // is not part of the collection (never written); never null.
    const Item* view(int id) const {
        if (const Item* item = find(id)) return item;
        auto& slot = standIns_[id];
        if (!slot) slot = std::make_unique<Item>(id);
        return slot.get();
    }

    Item* find(int id) const {
        auto it = items_.find(id);
        return it == items_.end() ? nullptr : it->second.get();
    }

    // A new item under the id; an item that had it is kept aside.
    Item* replace(int id) {
        auto it = items_.find(id);
        if (it != items_.end()) {
            retired_.push_back(std::move(it->second));
            items_.erase(it);
        }
        return get(id);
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
    mutable Map standIns_;
};

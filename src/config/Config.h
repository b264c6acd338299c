#pragma once
// The table template: the rows of one row class, replaced, merged, written and looked up by config id.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "base/util/JSONHelper.h"
#include "config/BaseConfig.h"
#include "config/ConfigRows.h"
#include "engine/json/JsonNode.h"

template <class T>
class Config : public BaseConfig {
public:
    using Item = T;

    // Builds every new row first and then swaps them in, so the table is never half replaced.
    void init(const engine::JsonNode& elements) override {
        std::vector<std::unique_ptr<T>> fresh;
        fresh.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) fresh.push_back(T::create(elements.at(i)));
        rows.replace(fresh);
    }

    // For each element in order: the first row with its config id is removed; the element becomes a
    // row appended at the end unless its "validate" member is 0.
    void update(const engine::JsonNode& elements) override {
        // Every allocation happens before the table changes.
        std::vector<std::pair<bool, std::unique_ptr<T>>> incoming;
        incoming.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const engine::JsonNode& element = elements.at(i);
            const bool keep = JSONHelper::optInt(element, "validate", -1) != 0;
            incoming.emplace_back(keep, T::create(element));
        }
        std::vector<std::unique_ptr<T>> merged;
        merged.reserve(rows.size() + incoming.size());
        std::vector<const T*> view;
        view.reserve(rows.size() + incoming.size());

        for (auto& row : rows.owned_) merged.push_back(std::move(row));
        for (auto& [keep, row] : incoming) {
            for (auto it = merged.begin(); it != merged.end(); ++it) {
                if ((*it)->isSameKey(row.get())) {
                    merged.erase(it);
                    break;
                }
            }
            if (keep) merged.push_back(std::move(row));
        }
        for (const auto& row : merged) view.push_back(row.get());
        rows.owned_.swap(merged);
        rows.view_.swap(view);
    }

    void dump(engine::JsonNode& out) const override {
        for (const T* row : rows) {
            engine::JsonNode object = engine::JsonNode::object();
            row->dump(object);
            out.append(std::move(object));
        }
    }

    void onDataPrepared() override {}

    // Every row whose config id equals `id`, in table order.
    std::vector<const T*> getItemsByConfigId(int id) const {
        std::vector<const T*> found;
        for (const T* row : rows)
            if (row->getConfigId() == id) found.push_back(row);
        return found;
    }

    // The first row in table order whose config id equals `id`; null when none.
    const T* getItemByConfigId(int id) const {
        for (const T* row : rows)
            if (row->getConfigId() == id) return row;
        return nullptr;
    }

    // Read directly by readers, first to last.
    ConfigRows<T> rows;
};

// Base of every table class: its one instance, created empty on first use, lives until the process ends.
template <class Table, class T>
class ConfigTable : public Config<T> {
public:
    static Table* getConfig() {
        static Table instance;
        return &instance;
    }
};

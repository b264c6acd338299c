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
        const std::size_t count = elements.size();
        auto block = std::make_unique<T[]>(count);
        for (std::size_t i = 0; i < count; ++i) block[i].parse(elements.at(i));
        rows.replace(std::move(block), count);
    }

    // For each element in order: the first row with its config id is removed; the element becomes a
    // row appended at the end unless its "validate" member is 0.
    void update(const engine::JsonNode& elements) override {
        // Every allocation happens before the table changes.
        const std::size_t count = elements.size();
        auto block = std::make_unique<T[]>(count);
        std::vector<bool> keep(count);
        for (std::size_t i = 0; i < count; ++i) {
            const engine::JsonNode& element = elements.at(i);
            keep[i] = JSONHelper::optInt(element, "validate", -1) != 0;
            block[i].parse(element);
        }
        std::vector<const T*> merged;
        merged.reserve(rows.size() + count);
        merged.assign(rows.begin(), rows.end());
        for (std::size_t i = 0; i < count; ++i) {
            const T* row = &block[i];
            for (auto it = merged.begin(); it != merged.end(); ++it) {
                if ((*it)->isSameKey(row)) {
                    merged.erase(it);
                    break;
                }
            }
            if (keep[i]) merged.push_back(row);
        }
        rows.merge(std::move(block), merged);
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

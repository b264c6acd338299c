#pragma once
// A read-only, type-independent view of the loaded configuration store: every registered table
// with its id key and its rows as JSON objects (each row dumped by its own row class, so the view
// holds exactly the row's keys, in key order, with the row's own field types).

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

struct ConfigTableView {
    std::string idKey;
    engine::JsonNode rows = engine::JsonNode::array();

    // The set of the rows' config ids.
    std::set<int> ids() const;
    // The set of the values of one integer key over all rows.
    std::set<int> values(std::string_view key) const;
};

using ConfigStoreView = std::map<std::string, ConfigTableView, std::less<>>;

// Snapshot of every table that the registry knows, in name order.
ConfigStoreView viewConfigStore();

// Empties every registered table (a document naming each table with no rows). For tests and for
// checking one document pair after another in the same process.
void clearConfigStore();

#pragma once
// The interface through which the registry loads, merges and writes a table without knowing its rows.

#include "engine/json/JsonNode.h"

class BaseConfig {
public:
    virtual ~BaseConfig() = default;

    // Replaces every row by one row per element of `rows` (an object counts as the array of its
    // member values; any other kind as an empty array).
    virtual void init(const engine::JsonNode& rows) = 0;
    // Merges the elements of `rows` into the table by config id (see Config<T>::update).
    virtual void update(const engine::JsonNode& rows) = 0;
    // Appends one object per row to the array `rows`.
    virtual void dump(engine::JsonNode& rows) const = 0;
    // Notification hook; the tables do nothing.
    virtual void onDataPrepared() = 0;
};

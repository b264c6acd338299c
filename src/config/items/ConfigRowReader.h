#pragma once
// Reads the members of one row object into fields through the JSON getters, honouring the row rule
// that a key given twice keeps its later value (the getters themselves see only the first member).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

class ConfigRowReader {
public:
    explicit ConfigRowReader(const engine::JsonNode& row) : row_(row) {}

    // Stores member `index` (named `key`) of the row into the field, converted to its type.
    void read(std::size_t index, std::string_view key, std::int32_t& field) const;
    void read(std::size_t index, std::string_view key, float& field) const;
    void read(std::size_t index, std::string_view key, std::string& field) const;

private:
    // The row itself when member `index` is the first of its name, else an object of that member alone.
    engine::JsonNode holderOf(std::size_t index, std::string_view key) const;

    const engine::JsonNode& row_;
};

// Field values as JSON values for dump: an int as an integer, a float as a number, a text as a string.
engine::JsonNode configFieldValue(std::int32_t value);
engine::JsonNode configFieldValue(float value);
engine::JsonNode configFieldValue(const std::string& value);

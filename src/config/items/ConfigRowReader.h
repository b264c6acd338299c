#pragma once
// Reads the members of one row object into fields, converted as the JSON getters convert them.
// The row walks its members once in document order, so a key given twice keeps its later value.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/JsonNode.h"

class ConfigRowReader {
public:
    explicit ConfigRowReader(const engine::JsonNode& row) : row_(row) {}

    // Stores the value of member `index` of the row into the field, converted to the field's type.
    void read(std::size_t index, std::int32_t& field) const;
    void read(std::size_t index, float& field) const;
    void read(std::size_t index, std::string& field) const;

private:
    const engine::JsonNode& row_;
};

// Field values as JSON values for dump: an int as an integer, a float as a number, a text as a string.
engine::JsonNode configFieldValue(std::int32_t value);
engine::JsonNode configFieldValue(float value);
engine::JsonNode configFieldValue(const std::string& value);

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
    // Keys a row class may have: one bit each records that the key was met.
    static constexpr unsigned MAX_KEYS = 64;

    explicit ConfigRowReader(const engine::JsonNode& row) : row_(row) {}

    // Stores member `index` of the row, named by key number `slot` of its class, into the field,
    // converted to the field's type.
    void read(std::size_t index, unsigned slot, std::string_view key, std::int32_t& field);
    void read(std::size_t index, unsigned slot, std::string_view key, float& field);
    void read(std::size_t index, unsigned slot, std::string_view key, std::string& field);

private:
    // The row itself for the first member of a key (the getters find exactly that member), else an
    // object holding only member `index`.
    const engine::JsonNode& holderOf(std::size_t index, unsigned slot, std::string_view key);

    const engine::JsonNode& row_;
    std::uint64_t seen_ = 0;
    engine::JsonNode single_;
};

// Field values as JSON values for dump: an int as an integer, a float as a number, a text as a string.
engine::JsonNode configFieldValue(std::int32_t value);
engine::JsonNode configFieldValue(float value);
engine::JsonNode configFieldValue(const std::string& value);

#include "config/items/ConfigRowReader.h"

#include <charconv>
#include <cmath>

#include "base/util/JSONHelper.h"

void ConfigRowReader::read(std::size_t index, std::int32_t& field) const {
    field = JSONHelper::nodeToInt(row_.at(index));
}

void ConfigRowReader::read(std::size_t index, float& field) const { field = JSONHelper::nodeToFloat(row_.at(index)); }

void ConfigRowReader::read(std::size_t index, std::string& field) const {
    field = JSONHelper::nodeToString(row_.at(index));
}

engine::JsonNode configFieldValue(std::int32_t value) { return engine::JsonNode::integer(value); }

engine::JsonNode configFieldValue(float value) {
    if (!std::isfinite(value)) return engine::JsonNode::number(value);
    // The shortest text that reads back to the same float.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return engine::JsonNode::numberText(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

engine::JsonNode configFieldValue(const std::string& value) { return engine::JsonNode::string(value); }

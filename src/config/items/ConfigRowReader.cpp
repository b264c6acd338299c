#include "config/items/ConfigRowReader.h"

#include <charconv>
#include <cmath>

#include "base/JSONHelper.h"

engine::JsonNode ConfigRowReader::holderOf(std::size_t index, std::string_view key) const {
    const engine::JsonNode& member = row_.at(index);
    if (row_.find(key) == &member) return row_;
    engine::JsonNode single = engine::JsonNode::object();
    single.add(key, member);
    return single;
}

void ConfigRowReader::read(std::size_t index, std::string_view key, std::int32_t& field) const {
    field = JSONHelper::optInt(holderOf(index, key), key, 0);
}

void ConfigRowReader::read(std::size_t index, std::string_view key, float& field) const {
    field = JSONHelper::optFloat(holderOf(index, key), key, 0.0f);
}

void ConfigRowReader::read(std::size_t index, std::string_view key, std::string& field) const {
    field = JSONHelper::optString(holderOf(index, key), key);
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

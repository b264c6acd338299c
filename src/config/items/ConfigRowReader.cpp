#include "config/items/ConfigRowReader.h"

#include <charconv>
#include <cmath>

#include "base/JSONHelper.h"

const engine::JsonNode& ConfigRowReader::holderOf(std::size_t index, unsigned slot, std::string_view key) {
    const std::uint64_t bit = std::uint64_t{1} << slot;
    if ((seen_ & bit) == 0) {
        seen_ |= bit;
        return row_;
    }
    single_ = engine::JsonNode::object();
    single_.add(key, row_.at(index));
    return single_;
}

void ConfigRowReader::read(std::size_t index, unsigned slot, std::string_view key, std::int32_t& field) {
    field = JSONHelper::optInt(holderOf(index, slot, key), key, 0);
}

void ConfigRowReader::read(std::size_t index, unsigned slot, std::string_view key, float& field) {
    field = JSONHelper::optFloat(holderOf(index, slot, key), key, 0.0f);
}

void ConfigRowReader::read(std::size_t index, unsigned slot, std::string_view key, std::string& field) {
    field = JSONHelper::optString(holderOf(index, slot, key), key);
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

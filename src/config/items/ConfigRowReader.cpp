#include "config/items/ConfigRowReader.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "base/util/JSONHelper.h"
#include "engine/base/NumberText.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number at the start of the text (white space and sign included),
// 0 when it starts with none: hexadecimal, "inf" and "nan" are no decimal numbers.
std::size_t decimalPrefixLength(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// A row value given as text counts as the decimal number at its start.
engine::JsonNode numberOfText(const engine::JsonNode& value) {
    const std::string_view text = value.text();
    return engine::JsonNode::number(engine::parseDoublePrefix(text.substr(0, decimalPrefixLength(text))));
}

}  // namespace

// Other kinds are read where they stand: a copy of the node would cost two reference-count atomics.
void ConfigRowReader::read(std::size_t index, std::int32_t& field) const {
    const engine::JsonNode& value = row_.at(index);
    field = value.isString() ? JSONHelper::nodeToInt(numberOfText(value)) : JSONHelper::nodeToInt(value);
}

void ConfigRowReader::read(std::size_t index, float& field) const {
    const engine::JsonNode& value = row_.at(index);
    field = value.isString() ? JSONHelper::nodeToFloat(numberOfText(value)) : JSONHelper::nodeToFloat(value);
}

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

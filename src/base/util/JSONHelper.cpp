/*
 * Converts JSON nodes of differing kinds to the type a caller wants. Each getter by key finds the
 * member and hands it to the matching nodeTo conversion, while the default is used only for a
 * missing key. The conversions rest on two readings of a node, one as text and one as a double;
 * nodeToInt64 parses the text directly and so keeps digits a double would lose.
 */
#include "base/util/JSONHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/NumberText.h"

namespace {

constexpr std::string_view kTrueText = "true";
constexpr std::string_view kFalseText = "false";
constexpr std::string_view kNullText = "null";

// The text that optString and nodeToInt64 read: a number's text, a string itself, a keyword.
std::string_view scalarText(const JSONNode& node) {
    switch (node.kind()) {
        case engine::JsonKind::Bool:
            return node.boolean() ? kTrueText : kFalseText;
        case engine::JsonKind::Null:
            return kNullText;
        default:
            return node.text();
    }
}

// The member's value as a double: a number's value, a text read as a number, a bool as 1 or 0.
double scalarValue(const JSONNode& node) {
    switch (node.kind()) {
        case engine::JsonKind::Number:
            return node.number();
        case engine::JsonKind::String:
            return engine::parseDoublePrefix(node.text());
        case engine::JsonKind::Bool:
            return node.boolean() ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

// Rounds to single precision, saturating at the float range; NaN gives 0.
float toFloat(double value) {
    // NaN has to be caught first: it fails both comparisons below and would reach the cast.
    if (std::isnan(value)) return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    // Limits are checked before the cast because converting a double outside the float range is
    // undefined.
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

}  // namespace

JSONNode JSONHelper::opt(const JSONNode& node, std::string_view key) {
    const JSONNode* member = node.find(key);
    // A missing member gives a null node, while a present one of an unsuitable kind gives an empty
    // object, so the two cases stay distinguishable.
    return member ? member->toObject() : JSONNode();
}

JSONNode JSONHelper::optArray(const JSONNode& node, std::string_view key) {
    const JSONNode* member = node.find(key);
    return member ? member->toArray() : JSONNode();
}

bool JSONHelper::nodeToBool(const JSONNode& value) {
    switch (value.kind()) {
        case engine::JsonKind::Number:
            // Small magnitudes count as zero: 0.000001 is false, while -1 is true.
            return std::fabs(value.number()) >= 0.00001;
        case engine::JsonKind::Bool:
            return value.boolean();
        default:
            // Text is not parsed here, so the strings "true" and "1" are false, although nodeToInt
            // reads "1" as 1.
            return false;
    }
}

std::int32_t JSONHelper::nodeToInt(const JSONNode& value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Clamping happens on the 64-bit value, before narrowing, so a large number ends at the limit
    // instead of losing its upper bits.
    return static_cast<std::int32_t>(std::clamp(nodeToLong(value), kMin, kMax));
}

std::int64_t JSONHelper::nodeToLong(const JSONNode& value) {
    // The value passes through a double, which is exact for integers only up to 2^53:
    // 9007199254740993 comes out as 9007199254740992. Ids of that size belong with nodeToInt64.
    return engine::saturatingDoubleToInt64(scalarValue(value));
}

float JSONHelper::nodeToFloat(const JSONNode& value) { return toFloat(scalarValue(value)); }

std::string_view JSONHelper::nodeToString(const JSONNode& value) { return scalarText(value); }

bool JSONHelper::optBool(const JSONNode& node, std::string_view key, bool def) {
    const JSONNode* member = node.find(key);
    return member ? nodeToBool(*member) : def;
}

std::int32_t JSONHelper::optInt(const JSONNode& node, std::string_view key, std::int32_t def) {
    const JSONNode* member = node.find(key);
    // A member that is present but null is converted, not defaulted: it gives 0 even when def is
    // 5. The other getters with a default work the same way.
    return member ? nodeToInt(*member) : def;
}

std::int64_t JSONHelper::optLong(const JSONNode& node, std::string_view key, std::int64_t def) {
    const JSONNode* member = node.find(key);
    return member ? nodeToLong(*member) : def;
}

float JSONHelper::optFloat(const JSONNode& node, std::string_view key, float def) {
    const JSONNode* member = node.find(key);
    return member ? nodeToFloat(*member) : def;
}

std::string JSONHelper::optString(const JSONNode& node, std::string_view key) {
    const JSONNode* member = node.find(key);
    // Copies the view into a string of its own, so the result may outlive the node.
    return member ? std::string(nodeToString(*member)) : std::string();
}

std::int64_t JSONHelper::optInt64(const JSONNode& node, std::string_view key, std::int64_t def) {
    const JSONNode* member = node.find(key);
    if (!member) return def;
    // The default does not stand in for a present member that holds no number; the parser's result
    // is returned as it is.
    return nodeToInt64(*member);
}

JSONNode JSONHelper::optFirstJSONNode(const JSONNode& node) {
    // The size is tested before the access to child 0, so empty containers and scalars both give a
    // null node.
    if ((!node.isObject() && !node.isArray()) || node.size() == 0) return JSONNode();
    return node.at(0).toObject();
}

std::int64_t JSONHelper::nodeToInt64(const JSONNode& node) {
    if (node.isBool() || node.isNull()) return 0;  // "true", "false", "null" hold no digits
    // Only the leading digits count, so a number written 1e3 gives 1 here but 1000 from
    // nodeToLong.
    return engine::parseInt64Prefix(node.text());
}

std::string JSONHelper::int64ToString(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator; the end pointer it returns sets the length.
    return std::string(buffer, r.ptr);
}

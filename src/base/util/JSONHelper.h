#pragma once
// Typed getters with defaults over JSON nodes; 64-bit integers carried as decimal text.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

using JSONNode = engine::JsonNode;

class JSONHelper {
public:
    JSONHelper() = delete;

    // Member lookup: the first member whose name equals the key byte for byte; a node that is not
    // an object has no members. A missing key gives the default.

    // Object member: itself; array member: an object of its elements; other kinds: an empty object.
    // Missing: a null node.
    static JSONNode opt(const JSONNode& node, std::string_view key);
    // Array member: itself; object member: an array of its members (names kept); other kinds: an
    // empty array. Missing: a null node (no elements).
    static JSONNode optArray(const JSONNode& node, std::string_view key);
    // Number: magnitude at least 0.00001; bool: its value; text, null: false.
    static bool optBool(const JSONNode& node, std::string_view key, bool def = false);
    // optLong limited to the int range (4294967297 and 1e300 give 2147483647), never wrapped.
    static std::int32_t optInt(const JSONNode& node, std::string_view key, std::int32_t def = 0);
    // Number: value truncated toward zero (saturating, NaN 0); text: read as a number, truncated;
    // bool: 1 or 0; null: 0.
    static std::int64_t optLong(const JSONNode& node, std::string_view key, std::int64_t def = 0);
    // Number: value as float; text: read as a number; bool: 1 or 0; null: 0. Saturates at the
    // float range; NaN gives 0.
    static float optFloat(const JSONNode& node, std::string_view key, float def = 0.0f);
    // Number: its text as written; text: itself; bool: "true"/"false"; null: "null". Missing: "".
    static std::string optString(const JSONNode& node, std::string_view key);
    // nodeToInt64 of the member.
    static std::int64_t optInt64(const JSONNode& node, std::string_view key, std::int64_t def = 0);
    // The conversions of optBool, optInt, optLong, optFloat and optString, applied to a member's
    // value itself (for callers that already hold the member).
    static bool nodeToBool(const JSONNode& value);
    static std::int32_t nodeToInt(const JSONNode& value);
    static std::int64_t nodeToLong(const JSONNode& value);
    static float nodeToFloat(const JSONNode& value);
    // The text optString gives; it lives as long as the node.
    static std::string_view nodeToString(const JSONNode& value);
    // An object or array with children: its first child converted as by opt; otherwise null.
    static JSONNode optFirstJSONNode(const JSONNode& node);
    // The leading integer of the node's text (a number's text as written; "true", "false", "null"
    // for the others), saturating at the int64 range.
    static std::int64_t nodeToInt64(const JSONNode& node);
    // Plain decimal text.
    static std::string int64ToString(std::int64_t value);
};

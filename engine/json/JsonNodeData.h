#pragma once
// The shared data behind JsonNode; seen by the node, the reader and the writer only.

#include <atomic>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"

namespace engine {

struct JsonNode::Data {
    std::atomic<std::uint32_t> refs{1};
    JsonKind kind = JsonKind::Null;
    bool flag = false;       // Bool: the value. Number: the text is one the reader accepts.
    bool immortal = false;   // static data, never freed
};

// Strings and booleans (whose text stays empty).
struct JsonTextData : JsonNode::Data {
    std::string text;
};

struct JsonNumberData : JsonTextData {
    double value = 0.0;
};

struct JsonMember {
    std::string name;
    JsonNode value;
};

struct JsonObjectData : JsonNode::Data {
    std::vector<JsonMember> members;
};

struct JsonArrayData : JsonNode::Data {
    std::vector<JsonNode> elements;
    std::vector<std::string> names;  // empty, or one per element for an array made from an object
};

struct JsonNodeAccess {
    static JsonNode adopt(JsonNode::Data* data) noexcept { return JsonNode(data); }
    static const JsonNode::Data* data(const JsonNode& node) noexcept { return node.data_; }
    static JsonTextData* newString() {
        auto* d = new JsonTextData;
        d->kind = JsonKind::String;
        return d;
    }
    static JsonNumberData* newNumber() {
        auto* d = new JsonNumberData;
        d->kind = JsonKind::Number;
        return d;
    }
    static JsonObjectData* newObject() {
        auto* d = new JsonObjectData;
        d->kind = JsonKind::Object;
        return d;
    }
    static JsonArrayData* newArray() {
        auto* d = new JsonArrayData;
        d->kind = JsonKind::Array;
        return d;
    }
    static JsonNode boolean(bool value) noexcept;
    // Another owner of data that is already owned.
    static JsonNode share(JsonNode::Data* data) noexcept;
};

// True when the reader accepts this text as a number (JSON grammar and the reader's range).
bool jsonReaderAcceptsNumber(std::string_view text);

}  // namespace engine

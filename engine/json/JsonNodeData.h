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

struct JsonScalarData : JsonNode::Data {
    double value = 0.0;
    std::string text;
};

struct JsonContainerData : JsonNode::Data {
    std::vector<JsonNode> values;
    std::vector<std::string> names;  // objects: one per value; arrays: empty, or one per value
};

struct JsonNodeAccess {
    static JsonNode adopt(JsonNode::Data* data) noexcept { return JsonNode(data); }
    static const JsonNode::Data* data(const JsonNode& node) noexcept { return node.data_; }
    static JsonScalarData* newScalar(JsonKind kind) {
        auto* d = new JsonScalarData;
        d->kind = kind;
        return d;
    }
    static JsonContainerData* newContainer(JsonKind kind) {
        auto* d = new JsonContainerData;
        d->kind = kind;
        return d;
    }
    static JsonNode boolean(bool value) noexcept;
};

// True when the reader accepts this text as a number (JSON grammar and the reader's range).
bool jsonReaderAcceptsNumber(std::string_view text);

}  // namespace engine

#include "net/ServerReply.h"

#include "engine/json/JsonReader.h"

std::optional<engine::JsonNode> ServerReply::parse(const std::string& body) {
    if (body.size() > MAX_REPLY_BYTES) return std::nullopt;
    engine::JsonLimits limits;
    limits.maxBytes = MAX_REPLY_BYTES;
    engine::JsonParseResult result = engine::parseJson(body, engine::JsonSyntax::Relaxed, limits);
    if (!result.ok || !(result.root.isObject() || result.root.isArray())) return std::nullopt;
    return std::move(result.root);
}

std::optional<engine::JsonNode> ServerReply::parse(int code, const std::string& body) {
    if (code != 0) return std::nullopt;
    return parse(body);
}

#include "document/AccessorySaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const AccessorySaver::NAME = "accessory";
const char* const AccessorySaver::KEY_ITEMS = "items";
const char* const AccessorySaver::KEY_SKINS = "skins";

AccessorySaver::AccessorySaver() : BaseSaver(NAME) {}

bool AccessorySaver::setSkin(int skinId) {
    skins_.insert(skinId);
    return true;
}

void AccessorySaver::parse(const engine::JsonNode& node) {
    items_.retireAll();
    items_.parseByOwnName(JSONHelper::opt(node, KEY_ITEMS));
    skins_.clear();
    const engine::JsonNode* skins = node.find(KEY_SKINS);
    if (skins == nullptr) return;
    const engine::JsonNode list = JSONHelper::optArray(node, KEY_SKINS);
    for (size_t i = 0; i < list.size(); ++i) skins_.insert(saverjson::toInt(list.at(i)));
}

void AccessorySaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode skins = engine::JsonNode::array();
    for (int skin : skins_) skins.append(engine::JsonNode::integer(skin));
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_ITEMS, items_.dump());
    out.add(KEY_SKINS, skins);
    parent.add(NAME, out);
}

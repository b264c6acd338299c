#include "document/AccessoryItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const AccessoryItemSaver::KEY_LEVEL = "level";
const char* const AccessoryItemSaver::KEY_ITEM_ID = "id";
const char* const AccessoryItemSaver::KEY_EQUIPPED_WEAPON_ID = "weapon_Id";
const char* const AccessoryItemSaver::KEY_EQUIPPED_WEAPON_INDEX = "weapon_index";
const char* const AccessoryItemSaver::KEY_STAR = "star";
const char* const AccessoryItemSaver::KEY_EQUIPPED = "equipped";

AccessoryItemSaver::AccessoryItemSaver(int accessoryId)
    : BaseSaver(saverjson::idName(accessoryId)), itemId_(accessoryId), accessoryId_(accessoryId) {}

void AccessoryItemSaver::parse(const engine::JsonNode& items) {
    const engine::JsonNode node = JSONHelper::opt(items, getName().c_str());
    setLevel(JSONHelper::optInt(node, KEY_LEVEL, 0));
    setItemId(JSONHelper::optInt(node, KEY_ITEM_ID, getItemId()));
    setStar(JSONHelper::optInt(node, KEY_STAR, 0));
    setEquippedWeaponId(JSONHelper::optInt(node, KEY_EQUIPPED_WEAPON_ID, getEquippedWeaponId()));
    setEquippedWeaponIndex(JSONHelper::optInt(node, KEY_EQUIPPED_WEAPON_INDEX, getEquippedWeaponIndex()));
}

void AccessoryItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_LEVEL, JsonNode::integer(getLevel()));
    out.add(KEY_ITEM_ID, JsonNode::integer(getItemId()));
    out.add(KEY_EQUIPPED_WEAPON_ID, JsonNode::integer(getEquippedWeaponId()));
    out.add(KEY_EQUIPPED_WEAPON_INDEX, JsonNode::integer(getEquippedWeaponIndex()));
    out.add(KEY_STAR, JsonNode::integer(getStar()));
    parent.add(getName(), out);
}

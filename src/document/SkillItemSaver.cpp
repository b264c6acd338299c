/*
 * Loads and saves one weapon's skill as a member named by getName. parse looks itself up in the
 * enclosing container, and dump adds itself to its parent under the same name.
 */
#include "document/SkillItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const SkillItemSaver::KEY_LEVEL = "level";
const char* const SkillItemSaver::KEY_STAR = "star";
const char* const SkillItemSaver::KEY_ITEM_ID = "id";

SkillItemSaver::SkillItemSaver(int weaponId)
    : BaseSaver(saverjson::idName(weaponId)), itemId_(saverjson::formIdOf(weaponId, 10)), weaponId_(weaponId) {}

void SkillItemSaver::parse(const engine::JsonNode& items) {
    const engine::JsonNode node = JSONHelper::opt(items, getName().c_str());
    // A missing key does not keep the constructor's value: level becomes 0, where a new object has
    // 1, and the id becomes -1.
    setLevel(JSONHelper::optInt(node, KEY_LEVEL, 0));
    setStar(JSONHelper::optInt(node, KEY_STAR, 0));
    setItemId(JSONHelper::optInt(node, KEY_ITEM_ID, -1));
}

void SkillItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_LEVEL, JsonNode::integer(getLevel()));
    out.add(KEY_STAR, JsonNode::integer(getStar()));
    out.add(KEY_ITEM_ID, JsonNode::integer(getItemId()));
    parent.add(getName(), out);
}

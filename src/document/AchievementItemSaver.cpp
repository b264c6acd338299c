/*
 * Reads and writes one achievement's progress as a member of the shared items container. The
 * achievement id, turned into text by the constructor, serves as the member name for both parse
 * and dump, so the two have to go on using getName.
 */
#include "document/AchievementItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const AchievementItemSaver::KEY_LEVEL = "level";
const char* const AchievementItemSaver::KEY_ITEM_ID = "id";
const char* const AchievementItemSaver::KEY_EXP = "exp";
const char* const AchievementItemSaver::KEY_CLAIMED = "claimed";

AchievementItemSaver::AchievementItemSaver(int achievementId) : BaseSaver(saverjson::idName(achievementId)) {}

void AchievementItemSaver::parse(const engine::JsonNode& items) {
    const engine::JsonNode node = JSONHelper::opt(items, getName().c_str());
    setLevel(JSONHelper::optInt(node, KEY_LEVEL, getLevel()));
    setItemId(JSONHelper::optInt(node, KEY_ITEM_ID, getItemId()));
    setExp(JSONHelper::optInt(node, KEY_EXP, getExp()));
    // A missing key passes the current flag through as 1 or 0; any nonzero result counts as
    // claimed.
    setClaimed(JSONHelper::optInt(node, KEY_CLAIMED, getClaimed() ? 1 : 0) != 0);
}

void AchievementItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_LEVEL, JsonNode::integer(getLevel()));
    out.add(KEY_ITEM_ID, JsonNode::integer(getItemId()));
    out.add(KEY_EXP, JsonNode::integer(getExp()));
    out.add(KEY_CLAIMED, JsonNode::boolean(getClaimed()));
    parent.add(getName(), out);
}

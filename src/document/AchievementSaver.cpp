/*
 * Nests the items one level down, under "achievement" and then "items"; parseByOwnName suits
 * AchievementItemSaver::parse, which expects the whole container and picks out its own member.
 */
#include "document/AchievementSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const AchievementSaver::NAME = "achievement";
const char* const AchievementSaver::KEY_ITEMS = "items";

AchievementSaver::AchievementSaver() : BaseSaver(NAME) {}

void AchievementSaver::parse(const engine::JsonNode& node) { items_.parseByOwnName(JSONHelper::opt(node, KEY_ITEMS)); }

void AchievementSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_ITEMS, items_.dump());
    parent.add(NAME, out);
}

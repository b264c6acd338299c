/*
 * Wraps the skill items in an "items" object inside the "skill" member, leaving each item's own
 * fields to SkillItemSaver, whose parse expects the whole container.
 */
#include "document/SkillSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const SkillSaver::NAME = "skill";
const char* const SkillSaver::KEY_ITEMS = "items";

SkillSaver::SkillSaver() : BaseSaver(NAME) {}

void SkillSaver::parse(const engine::JsonNode& node) { items_.parseByOwnName(JSONHelper::opt(node, KEY_ITEMS)); }

void SkillSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_ITEMS, items_.dump());
    parent.add(NAME, out);
}

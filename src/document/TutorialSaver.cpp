/*
 * Keeps two maps from id to flag, one for tutorial groups and one for head icons, and saves both
 * under one member. The two small helpers serve both maps, so lookup and loading follow the same
 * rule for each. The marking methods only set flags to true; a flag is lost only through parse.
 */
#include "document/TutorialSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const TutorialSaver::NAME = "tutorial";
const char* const TutorialSaver::KEY_ITEMS = "items";
const char* const TutorialSaver::KEY_HEAD_ICON = "headicon";

namespace {
// Checks the value as well as the presence of the id, because a document may hold an explicit
// false.
bool flagOf(const std::map<int, bool>& flags, int id) {
    auto it = flags.find(id);
    return it != flags.end() && it->second;
}

void readFlags(const engine::JsonNode& object, std::map<int, bool>& flags) {
    // Ids absent from the object must read false after loading, so the old flags go first.
    flags.clear();
    saverjson::forEachMember(object, [&](int id, const engine::JsonNode& v) { flags[id] = saverjson::toBool(v); });
}
}  // namespace

TutorialSaver::TutorialSaver() : BaseSaver(NAME) {}

bool TutorialSaver::isTutorial(int groupId) const { return flagOf(groups_, groupId); }
void TutorialSaver::tutorial(int groupId) { groups_[groupId] = true; }
bool TutorialSaver::isHeadiconViewed(int iconId) const { return flagOf(headIcons_, iconId); }
void TutorialSaver::headiconViewd(int iconId) { headIcons_[iconId] = true; }

void TutorialSaver::parse(const engine::JsonNode& node) {
    readFlags(JSONHelper::opt(node, KEY_ITEMS), groups_);
    readFlags(JSONHelper::opt(node, KEY_HEAD_ICON), headIcons_);
}

void TutorialSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_ITEMS, saverjson::boolMap(groups_));
    out.add(KEY_HEAD_ICON, saverjson::boolMap(headIcons_));
    parent.add(NAME, out);
}

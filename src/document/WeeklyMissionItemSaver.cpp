/*
 * Loads and saves the progress and claimed tiers of one mission kind. parse receives the kind's
 * own object directly, whereas dump adds itself to the parent under its name.
 */
#include "document/WeeklyMissionItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const WeeklyMissionItemSaver::KEY_EXP = "exp";
const char* const WeeklyMissionItemSaver::KEY_CLAIMED = "claimed";

WeeklyMissionItemSaver::WeeklyMissionItemSaver(int kind) : BaseSaver(saverjson::idName(kind)) {}

// The range tests come first, so the array is not read for a bad tier.
bool WeeklyMissionItemSaver::getClaimed(int tier) const { return tier >= 0 && tier < TIERS && claimed_[tier]; }

void WeeklyMissionItemSaver::setClaimed(int tier) {
    if (tier >= 0 && tier < TIERS) claimed_[tier] = true;
}

void WeeklyMissionItemSaver::parse(const engine::JsonNode& member) {
    setExp(JSONHelper::optInt(member, KEY_EXP, 0));
    // Without this member the claims already held stay, while the progress has been replaced. With
    // it, all seven tiers are rewritten and a missing one becomes unclaimed.
    if (member.find(KEY_CLAIMED) == nullptr) return;
    const engine::JsonNode claimed = JSONHelper::opt(member, KEY_CLAIMED);
    for (int i = 0; i < TIERS; ++i) claimed_[i] = JSONHelper::optBool(claimed, saverjson::idName(i), false);
}

void WeeklyMissionItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode claimed = JsonNode::object();
    for (int i = 0; i < TIERS; ++i) claimed.add(saverjson::idName(i), JsonNode::boolean(claimed_[i]));
    JsonNode out = JsonNode::object();
    out.add(KEY_EXP, JsonNode::integer(getExp()));
    out.add(KEY_CLAIMED, claimed);
    parent.add(getName(), out);
}

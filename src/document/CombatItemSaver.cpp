/*
 * Reads and writes one combat mode under its id as member name. Unlike AchievementItemSaver, parse
 * is given the member itself rather than the container, and a missing key resets its field to the
 * default instead of keeping the current value.
 */
#include "document/CombatItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const CombatItemSaver::KEY_STAGE_ID = "stage";
const char* const CombatItemSaver::KEY_SCORE = "score";
const char* const CombatItemSaver::KEY_NUM = "num";
const char* const CombatItemSaver::KEY_BUY_NUM_TIMES = "buy_times";

CombatItemSaver::CombatItemSaver(int combatId) : BaseSaver(saverjson::idName(combatId)) {}

void CombatItemSaver::parse(const engine::JsonNode& member) {
    setStageId(JSONHelper::optInt(member, KEY_STAGE_ID, 1));
    setScore(JSONHelper::optInt(member, KEY_SCORE, 0));
    // A missing count becomes -1, which stays distinct from 0 runs left.
    setNum(JSONHelper::optInt(member, KEY_NUM, -1));
    setBuyNumTimes(JSONHelper::optInt(member, KEY_BUY_NUM_TIMES, 0));
}

void CombatItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_STAGE_ID, JsonNode::integer(getStageId()));
    out.add(KEY_SCORE, JsonNode::integer(getScore()));
    out.add(KEY_NUM, JsonNode::integer(getNum()));
    out.add(KEY_BUY_NUM_TIMES, JsonNode::integer(getBuyNumTimes()));
    parent.add(getName(), out);
}

/*
 * Copies the sign-in state between three fields and one JSON object, with parse supplying a
 * default for each missing key.
 */
#include "document/DailySaver.h"

#include "base/util/JSONHelper.h"

const char* const DailySaver::NAME = "daily";
const char* const DailySaver::KEY_SIGN_LAST_TIME = "sign_last_time";
// This text is what stored documents contain; if it changed, their day would no longer be found
// and would read as the default 1.
const char* const DailySaver::KEY_SIGN_DAY_NUN = "sign_day_num";
const char* const DailySaver::KEY_SIGN_CONFIG_ID = "sign_config_id";

DailySaver::DailySaver() : BaseSaver(NAME) {}

void DailySaver::parse(const engine::JsonNode& node) {
    setSignLastTime(JSONHelper::optLong(node, KEY_SIGN_LAST_TIME, -1));
    setSignDayNum(JSONHelper::optInt(node, KEY_SIGN_DAY_NUN, 1));
    setSignConfigId(JSONHelper::optInt(node, KEY_SIGN_CONFIG_ID, 1));
}

void DailySaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_SIGN_LAST_TIME, JsonNode::integer(getSignLastTime()));
    out.add(KEY_SIGN_DAY_NUN, JsonNode::integer(getSignDayNum()));
    out.add(KEY_SIGN_CONFIG_ID, JsonNode::integer(getSignConfigId()));
    parent.add(NAME, out);
}

/*
 * Reads and writes one pack as an object named after its key; the pack id itself is not a field of
 * that object.
 */
#include "document/GiftpackSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const GiftpackSaver::KEY_UPDATE_TIME = "local_time";
const char* const GiftpackSaver::KEY_NUM = "num";
const char* const GiftpackSaver::KEY_BUY_TIMES = "buy_times";
const char* const GiftpackSaver::KEY_VIEWED = "view";
const char* const GiftpackSaver::KEY_CONFIG_ID = "config_id";

GiftpackSaver::GiftpackSaver(int key) : BaseSaver(saverjson::idName(key)), packId_(key) {}

void GiftpackSaver::parse(const engine::JsonNode& member) {
    // Absent time, stock and purchase counts become -1, which differs from the 0 of a pack that
    // was never parsed.
    setUpdateTime(JSONHelper::optLong(member, KEY_UPDATE_TIME, -1));
    setNum(JSONHelper::optInt(member, KEY_NUM, -1));
    setBuyTimes(JSONHelper::optInt(member, KEY_BUY_TIMES, -1));
    setConfigId(JSONHelper::optInt(member, KEY_CONFIG_ID, 0));
    // The current flag is the fallback, so a text without it does not turn a viewed pack back into
    // an unviewed one.
    setViewed(JSONHelper::optBool(member, KEY_VIEWED, getViewed()));
}

void GiftpackSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_UPDATE_TIME, JsonNode::integer(getUpdateTime()));
    out.add(KEY_NUM, JsonNode::integer(getNum()));
    out.add(KEY_BUY_TIMES, JsonNode::integer(getBuyTimes()));
    out.add(KEY_VIEWED, JsonNode::boolean(getViewed()));
    out.add(KEY_CONFIG_ID, JsonNode::integer(getConfigId()));
    parent.add(getName(), out);
}

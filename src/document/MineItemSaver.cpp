/*
 * Moves one mine's state between memory and its member of the shared items object. The constructor
 * turns the mine id into the saver's name, and both directions use that name as the member key:
 * parse() looks itself up under it and dump() appends under it. Values pass through the virtual
 * accessors, not the fields.
 */
#include "document/MineItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const MineItemSaver::KEY_LEVEL = "level";
const char* const MineItemSaver::KEY_ITEM_ID = "id";
const char* const MineItemSaver::KEY_CLAIMED = "claimed";
const char* const MineItemSaver::KEY_SPEEDUPED = "speeduped";
const char* const MineItemSaver::KEY_START_TIME = "start_time";
const char* const MineItemSaver::KEY_TOTAL_TIME = "total_time";
const char* const MineItemSaver::KEY_WORKER_NUM = "worker_num";

MineItemSaver::MineItemSaver(int mineId) : BaseSaver(saverjson::idName(mineId)), itemId_(mineId) {}

void MineItemSaver::parse(const engine::JsonNode& items) {
    const engine::JsonNode node = JSONHelper::opt(items, getName().c_str());
    // Fallbacks are the current values, so a partial member changes just the keys it has: one with
    // only a level of 3 sets the level and leaves the start time as it was.
    setItemId(JSONHelper::optInt(node, KEY_ITEM_ID, getItemId()));
    setLevel(JSONHelper::optInt(node, KEY_LEVEL, getLevel()));
    setStartTime(JSONHelper::optLong(node, KEY_START_TIME, getStartTime()));
    setTotalTime(JSONHelper::optInt(node, KEY_TOTAL_TIME, getTotalTime()));
    setWorkerNum(JSONHelper::optInt(node, KEY_WORKER_NUM, getWorkerNum()));
    setClaimed(JSONHelper::optBool(node, KEY_CLAIMED, getClaimed()));
    // Held as an int but read as a bool: with the key absent, a held 5 falls back to true and is
    // stored as 1.
    setSpeeduped(JSONHelper::optBool(node, KEY_SPEEDUPED, getSpeeduped() != 0) ? 1 : 0);
}

void MineItemSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_LEVEL, engine::JsonNode::integer(getLevel()));
    out.add(KEY_ITEM_ID, engine::JsonNode::integer(getItemId()));
    out.add(KEY_CLAIMED, engine::JsonNode::boolean(getClaimed()));
    out.add(KEY_SPEEDUPED, engine::JsonNode::integer(getSpeeduped()));
    out.add(KEY_START_TIME, engine::JsonNode::integer(getStartTime()));
    out.add(KEY_TOTAL_TIME, engine::JsonNode::integer(getTotalTime()));
    out.add(KEY_WORKER_NUM, engine::JsonNode::integer(getWorkerNum()));
    parent.add(getName(), out);
}

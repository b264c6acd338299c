/*
 * Moves the event state between memory and the gameevent member of the save. parse and dump use
 * the same keys and go through the virtual accessors, so an override takes part in both
 * directions. The scalar fields and the mission items follow different rules when they are absent
 * from the text.
 */
#include "document/GameEventSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const GameEventSaver::NAME = "gameevent";
const char* const GameEventSaver::KEY_WEEKLY_MISSION_ITEMS = "w_mission_items";
const char* const GameEventSaver::KEY_WEEKLY_MISSION_TIME = "w_mission_time";
const char* const GameEventSaver::KEY_WEEKLY_MISSION_INDEX = "w_mission_INDEX";
const char* const GameEventSaver::KEY_LOGIN_LAST_TIME = "lt_login";
const char* const GameEventSaver::KEY_PURCHASE_LAST_TIME = "lt_purchase";
const char* const GameEventSaver::KEY_SLOT_LAST_TIME = "lt_slot";

GameEventSaver::GameEventSaver() : BaseSaver(NAME) {}

void GameEventSaver::parse(const engine::JsonNode& node) {
    // An absent scalar becomes 0 and does not keep its earlier value.
    setWeeklyMissionTime(JSONHelper::optLong(node, KEY_WEEKLY_MISSION_TIME, 0));
    setWeeklyMissionIndex(JSONHelper::optInt(node, KEY_WEEKLY_MISSION_INDEX, 0));
    setLastLoginTime(JSONHelper::optLong(node, KEY_LOGIN_LAST_TIME, 0));
    setLastPurchaseTime(JSONHelper::optLong(node, KEY_PURCHASE_LAST_TIME, 0));
    setLastSlotTime(JSONHelper::optLong(node, KEY_SLOT_LAST_TIME, 0));
    // A text without the items member leaves the existing items alone, so this test must come
    // after the scalars are read. An items member that is present but empty still retires the old
    // items.
    if (node.find(KEY_WEEKLY_MISSION_ITEMS) == nullptr) return;
    items_.retireAll();
    saverjson::forEachMember(JSONHelper::opt(node, KEY_WEEKLY_MISSION_ITEMS),
                             [this](int kind, const engine::JsonNode& v) { items_.replace(kind)->parse(v); });
}

void GameEventSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_WEEKLY_MISSION_ITEMS, items_.dump());
    out.add(KEY_WEEKLY_MISSION_TIME, JsonNode::integer(getWeeklyMissionTime()));
    out.add(KEY_WEEKLY_MISSION_INDEX, JsonNode::integer(getWeeklyMissionIndex()));
    out.add(KEY_LOGIN_LAST_TIME, JsonNode::integer(getLastLoginTime()));
    out.add(KEY_PURCHASE_LAST_TIME, JsonNode::integer(getLastPurchaseTime()));
    out.add(KEY_SLOT_LAST_TIME, JsonNode::integer(getLastSlotTime()));
    parent.add(NAME, out);
}

/*
 * Moves the championship state between its fields and one JSON object. Parse assigns each field,
 * falling back to a fixed default for a missing key, so parsing again leaves nothing over from an
 * earlier document. Dump mirrors it key by key, apart from the pending cup change, which may be
 * absent.
 */
#include "document/ChampionshipSaver.h"

#include <algorithm>

#include "base/util/JSONHelper.h"

const char* const ChampionshipSaver::NAME = "championship";
const char* const ChampionshipSaver::KEY_ENERGY_TIME = "energy_time";
const char* const ChampionshipSaver::KEY_ENERGY_NUM = "energy_num";
const char* const ChampionshipSaver::KEY_ENERGY_BUY_TIMES = "energy_buy_times";
const char* const ChampionshipSaver::KEY_ENERGY_BUY_UPDATE = "energy_buy_update";
const char* const ChampionshipSaver::KEY_STAGE_ID = "stage_id";
const char* const ChampionshipSaver::KEY_CUP = "cup";
const char* const ChampionshipSaver::KEY_SEASON_ID = "season_id";
const char* const ChampionshipSaver::KEY_PENDING_CUP_CHANGE = "pending_cup_change";

ChampionshipSaver::ChampionshipSaver() : BaseSaver(NAME) {}

void ChampionshipSaver::parse(const engine::JsonNode& node) {
    // The two time fields are int64_t and so are read with optLong; the counts and ids are int.
    setEnergyTime(JSONHelper::optLong(node, KEY_ENERGY_TIME, 0));
    // -1 is energy never credited; lower counts are read as it, buy counts below 0 as 0.
    setEnergyNum(std::max(JSONHelper::optInt(node, KEY_ENERGY_NUM, -1), -1));
    // A stored -7 becomes 0 here, while the same value for the energy count becomes -1.
    setEnergyBuyTimes(std::max(JSONHelper::optInt(node, KEY_ENERGY_BUY_TIMES, 0), 0));
    setEnergyBuyUpdate(JSONHelper::optLong(node, KEY_ENERGY_BUY_UPDATE, 0));
    setStageId(JSONHelper::optInt(node, KEY_STAGE_ID, 1));
    setCup(JSONHelper::optInt(node, KEY_CUP, 0));
    setSeasonId(JSONHelper::optInt(node, KEY_SEASON_ID, 0));
    // The default has to be 0, because dump leaves this key out when the change is 0.
    setPendingCupChange(JSONHelper::optInt(node, KEY_PENDING_CUP_CHANGE, 0));
}

void ChampionshipSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_ENERGY_TIME, JsonNode::integer(getEnergyTime()));
    out.add(KEY_ENERGY_NUM, JsonNode::integer(getEnergyNum()));
    out.add(KEY_ENERGY_BUY_TIMES, JsonNode::integer(getEnergyBuyTimes()));
    out.add(KEY_ENERGY_BUY_UPDATE, JsonNode::integer(getEnergyBuyUpdate()));
    out.add(KEY_STAGE_ID, JsonNode::integer(getStageId()));
    out.add(KEY_CUP, JsonNode::integer(getCup()));
    out.add(KEY_SEASON_ID, JsonNode::integer(getSeasonId()));
    // Written only while there is one, so that documents without a pending change keep their form.
    if (getPendingCupChange() != 0) out.add(KEY_PENDING_CUP_CHANGE, JsonNode::integer(getPendingCupChange()));
    parent.add(NAME, out);
}

/*
 * Keeps campaign progress in maps keyed by difficulty index, and branch missions and combat modes
 * in two item collections. parse() first puts defaults or older single-difficulty values in place
 * and then lays the stored members over them, so its order matters. Sequence ids for missions come
 * from one counter, which addMission() advances and parse() repairs against the loaded items.
 * dump() writes the section in the current layout under one member of the parent.
 */
#include "document/MissionStageSaver.h"

#include <algorithm>

#include "base/util/JSONHelper.h"
#include "config/ConfigMath.h"
#include "document/SaverJson.h"

const char* const MissionStageSaver::NAME = "mission_stage";
const char* const MissionStageSaver::KEY_DIFFICULT_STAGE = "difficult_stage";
const char* const MissionStageSaver::KEY_DIFFICULT_EXP = "difficult_exp";
const char* const MissionStageSaver::KEY_DIFFICULT_VIEWED = "difficult_viewed";
const char* const MissionStageSaver::KEY_STAGE_CLEAR_TIMES = "stage_clear_times";
const char* const MissionStageSaver::KEY_ENERGY_COUNT = "energy_count";
const char* const MissionStageSaver::KEY_ENERGY_TIME = "energy_time_local";
const char* const MissionStageSaver::KEY_ENERGY_BUY_TIMES = "energy_buy_times";
const char* const MissionStageSaver::KEY_ENERGY_BUY_UPDATE = "energy_buy_update_local";
const char* const MissionStageSaver::KEY_MISSION_ITEMS = "mission_items";
const char* const MissionStageSaver::KEY_MISSION_GEN_SEQ_ID = "gen_seq_id";
const char* const MissionStageSaver::KEY_COMBAT_ITEMS = "combat_items";
const char* const MissionStageSaver::KEY_COMBAT_TIME = "combat_time";
const char* const MissionStageSaver::KEY_COMBAT_VIEWED = "combat_viewed";
const char* const MissionStageSaver::KEY_RANK_SEASON_ID = "rank_season_id";
const char* const MissionStageSaver::KEY_STAGE_ID = "stage_id";
const char* const MissionStageSaver::KEY_EXP = "exp";

namespace {
// Looks up without operator[], so reading an unknown index adds no entry that dump() would then
// write.
int valueOr(const std::map<int, int>& table, int index, int fallback) {
    auto it = table.find(index);
    return it == table.end() ? fallback : it->second;
}
}  // namespace

MissionStageSaver::MissionStageSaver() : BaseSaver(NAME) {}

// A new difficulty starts at stage 1 but with 0 experience, hence the different fallbacks of the
// two getters.
int MissionStageSaver::getDifficultStageId(int index) const { return valueOr(difficultStage_, index, 1); }

int MissionStageSaver::getDifficultExp(int index) const { return valueOr(difficultExp_, index, 0); }

void MissionStageSaver::addMission(int missionId, int64_t expireTime, int cubeId) {
    // A counter of 0 means nothing was issued yet: the first call uses id 1 and leaves 2, the
    // second uses 2 and leaves 3.
    int seq = genSeqId_;
    if (seq == 0) seq = 1;
    // Saturates, so at the int maximum the counter stays put and replace() sets aside the mission
    // that held that id.
    genSeqId_ = saturatingAdd(seq, 1);
    MissionItemSaver* item = missions_.replace(seq);
    item->setMissionId(missionId);
    item->setExpireTime(expireTime);
    item->setCubeId(cubeId);
}

void MissionStageSaver::parse(const engine::JsonNode& node) {
    // Missions missing from the node must not survive the load. They are retired rather than
    // destroyed, so pointers from getMissionItem() stay valid but no longer belong to the
    // collection.
    missions_.retireAll();
    const int legacyStage = JSONHelper::optInt(node, KEY_STAGE_ID, 1);
    const int legacyExp = JSONHelper::optInt(node, KEY_EXP, 0);
    // Older progress goes to difficulty 0 and must be set before the per-difficulty members are
    // applied. With an old stage of 12 and no map, the result is 12, 1, 1; a map holding 15 for
    // index 0 then wins over the 12.
    difficultStage_ = {{0, legacyStage}, {1, 1}, {2, 1}};
    difficultExp_ = {{0, legacyExp}, {1, 0}, {2, 0}};
    difficultViewed_ = {{0, true}};
    // Members overwrite or add single indexes, so a map that lacks an index keeps the default set
    // above.
    saverjson::forEachMember(JSONHelper::opt(node, KEY_DIFFICULT_STAGE),
                             [this](int i, const engine::JsonNode& v) { difficultStage_[i] = saverjson::toInt(v); });
    saverjson::forEachMember(JSONHelper::opt(node, KEY_DIFFICULT_EXP),
                             [this](int i, const engine::JsonNode& v) { difficultExp_[i] = saverjson::toInt(v); });
    saverjson::forEachMember(JSONHelper::opt(node, KEY_DIFFICULT_VIEWED),
                             [this](int i, const engine::JsonNode& v) { difficultViewed_[i] = saverjson::toBool(v); });

    setStageClearTimes(JSONHelper::optInt(node, KEY_STAGE_CLEAR_TIMES, 0));
    // Counts below 0 mean nothing; they are read as 0.
    setEnergyCount(std::max(JSONHelper::optInt(node, KEY_ENERGY_COUNT, getEnergyCount()), 0));
    // The energy fields fall back to what the object holds, not to fixed values: on a new saver,
    // absent keys leave 20 energy and 3 buy times. A stored count of -4 is raised to 0.
    setEnergyTime(JSONHelper::optLong(node, KEY_ENERGY_TIME, getEnergyTime()));
    setEnergyBuyTimes(std::max(JSONHelper::optInt(node, KEY_ENERGY_BUY_TIMES, getEnergyBuyTimes()), 0));
    setEnergyBuyUpdate(JSONHelper::optLong(node, KEY_ENERGY_BUY_UPDATE, getEnergyBuyUpdate()));
    genSeqId_ = JSONHelper::optInt(node, KEY_MISSION_GEN_SEQ_ID, 0);
    setRankSeasonId(JSONHelper::optInt(node, KEY_RANK_SEASON_ID, -1));

    // If two member names read as the same id, the later one wins and the earlier item is retired.
    saverjson::forEachMember(JSONHelper::opt(node, KEY_MISSION_ITEMS),
                             [this](int seq, const engine::JsonNode& v) { missions_.replace(seq)->parse(v); });
    // The next id issued must be above every stored one, whatever the stored counter says.
    if (!missions_.empty()) {
        // The map is ordered by id, so its last entry has the highest one; the empty check above
        // makes rbegin() valid.
        const int highest = missions_.all().rbegin()->first;
        // Reads 0 as 1, as addMission() does. With a stored counter of 3 and missions 4 and 7, 3
        // is not above 7, so the counter becomes 8; a stored 9 would stay.
        const int next = genSeqId_ == 0 ? 1 : genSeqId_;
        if (next <= highest) genSeqId_ = saturatingAdd(highest, 1);
    }

    setCombatUpdateTime(JSONHelper::optLong(node, KEY_COMBAT_TIME, 0));
    setCombatViewed(JSONHelper::optBool(node, KEY_COMBAT_VIEWED, false));
    combats_.retireAll();
    saverjson::forEachMember(JSONHelper::opt(node, KEY_COMBAT_ITEMS),
                             [this](int id, const engine::JsonNode& v) { combats_.replace(id)->parse(v); });
}

void MissionStageSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_DIFFICULT_STAGE, saverjson::intMap(difficultStage_));
    out.add(KEY_DIFFICULT_EXP, saverjson::intMap(difficultExp_));
    out.add(KEY_DIFFICULT_VIEWED, saverjson::boolMap(difficultViewed_));
    out.add(KEY_STAGE_CLEAR_TIMES, JsonNode::integer(getStageClearTimes()));
    out.add(KEY_ENERGY_COUNT, JsonNode::integer(getEnergyCount()));
    out.add(KEY_ENERGY_TIME, JsonNode::integer(getEnergyTime()));
    out.add(KEY_ENERGY_BUY_TIMES, JsonNode::integer(getEnergyBuyTimes()));
    out.add(KEY_ENERGY_BUY_UPDATE, JsonNode::integer(getEnergyBuyUpdate()));
    out.add(KEY_MISSION_ITEMS, missions_.dump());
    // Written as held, so it is 0 while no mission has been issued; parse() accepts that as the
    // starting state.
    out.add(KEY_MISSION_GEN_SEQ_ID, JsonNode::integer(genSeqId_));
    out.add(KEY_COMBAT_ITEMS, combats_.dump());
    out.add(KEY_COMBAT_TIME, JsonNode::integer(getCombatUpdateTime()));
    out.add(KEY_COMBAT_VIEWED, JsonNode::boolean(getCombatViewed()));
    out.add(KEY_RANK_SEASON_ID, JsonNode::integer(getRankSeasonId()));
    parent.add(NAME, out);
}

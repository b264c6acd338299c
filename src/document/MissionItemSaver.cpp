/*
 * Reads and writes one branch mission as a JSON object keyed by its sequence id. parse() receives
 * that object itself, while dump() receives the container and appends to it.
 */
#include "document/MissionItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const MissionItemSaver::KEY_SEQ_ID = "seq_id";
const char* const MissionItemSaver::KEY_ID = "id";
const char* const MissionItemSaver::KEY_EXPIRE_TIME = "expire_local";
const char* const MissionItemSaver::KEY_CUBE = "cube";
const char* const MissionItemSaver::KEY_VIEWED_AD_VIDEO = "ad_video";

MissionItemSaver::MissionItemSaver(int seqId) : BaseSaver(saverjson::idName(seqId)), seqId_(seqId) {}

void MissionItemSaver::parse(const engine::JsonNode& member) {
    // Absent keys become -1 here, whatever was held before; a newly built item has 0 for mission
    // and expiry.
    setMissionId(JSONHelper::optInt(member, KEY_ID, -1));
    setExpireTime(JSONHelper::optLong(member, KEY_EXPIRE_TIME, -1));
    setCubeId(JSONHelper::optInt(member, KEY_CUBE, -1));
    setViewedVideoAd(JSONHelper::optBool(member, KEY_VIEWED_AD_VIDEO, false));
}

void MissionItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    // The sequence id is not among the fields: it survives a save as the member name.
    JsonNode out = JsonNode::object();
    out.add(KEY_ID, JsonNode::integer(getMissionId()));
    out.add(KEY_EXPIRE_TIME, JsonNode::integer(getExpireTime()));
    out.add(KEY_CUBE, JsonNode::integer(getCubeId()));
    out.add(KEY_VIEWED_AD_VIDEO, JsonNode::boolean(getViewedVideoAd()));
    parent.add(getName(), out);
}

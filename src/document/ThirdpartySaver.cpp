/*
 * Reads and writes two rewarded-video values as the "thirdparty" member of a document.
 */
#include "document/ThirdpartySaver.h"

#include "base/util/JSONHelper.h"

const char* const ThirdpartySaver::NAME = "thirdparty";
const char* const ThirdpartySaver::KEY_VIDEO_AD_UPDATE = "ad_video_update";
const char* const ThirdpartySaver::KEY_VIDEO_AD_TIMES = "ad_video_times";

ThirdpartySaver::ThirdpartySaver() : BaseSaver(NAME) {}

void ThirdpartySaver::parse(const engine::JsonNode& node) {
    // Both values are set on each parse, with 0 for a missing key, so nothing from an earlier
    // document remains after a reload.
    setAdVideoUpdate(JSONHelper::optLong(node, KEY_VIDEO_AD_UPDATE, 0));
    setAdVideoTimes(JSONHelper::optInt(node, KEY_VIDEO_AD_TIMES, 0));
}

void ThirdpartySaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_VIDEO_AD_UPDATE, JsonNode::integer(getAdVideoUpdate()));
    out.add(KEY_VIDEO_AD_TIMES, JsonNode::integer(getAdVideoTimes()));
    parent.add(NAME, out);
}

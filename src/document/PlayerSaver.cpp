/*
 * Copies the player's progress, settings and rating state between the object and one named JSON
 * member. parse() and dump() cover the same keys, and both go through the virtual accessors, which
 * hide that some values sit in SecureInt and others in plain fields. A new value therefore needs a
 * key, a line in each direction and a matching default.
 */
#include "document/PlayerSaver.h"

#include "base/util/JSONHelper.h"

const char* const PlayerSaver::NAME = "player";
const char* const PlayerSaver::KEY_VIP_EXP = "vip_exp";
const char* const PlayerSaver::KEY_VIP_LV = "vip_lv";
const char* const PlayerSaver::KEY_HONOR_EXP = "honor_exp";
const char* const PlayerSaver::KEY_HONOR_LV = "honor_lv";
const char* const PlayerSaver::KEY_SOUND = "sound";
const char* const PlayerSaver::KEY_MUSIC = "music";
const char* const PlayerSaver::KEY_AUTO_ATK = "auto_atk";
const char* const PlayerSaver::KEY_ENABLE_AUTO_ATK = "enable_auto_atk";
const char* const PlayerSaver::KEY_RATE_TIME = "rate_time";
const char* const PlayerSaver::KEY_RATED = "rated";
const char* const PlayerSaver::KEY_GIFT_MAX_STAR = "gift_max_star";

PlayerSaver::PlayerSaver() : BaseSaver(NAME) {}

void PlayerSaver::parse(const engine::JsonNode& node) {
    // Fallbacks are fixed, not the current values, so an absent key resets its field. They equal
    // the member initialisers: loading an empty object gives the state of a new saver.
    setVipExp(JSONHelper::optInt(node, KEY_VIP_EXP, 0));
    setVipLevel(JSONHelper::optInt(node, KEY_VIP_LV, 0));
    setHonorExp(JSONHelper::optInt(node, KEY_HONOR_EXP, 0));
    // Honour level starts at 1, unlike VIP level, which starts at 0.
    setHonorLevel(JSONHelper::optInt(node, KEY_HONOR_LV, 1));
    // Sound and music are on unless the document turns them off.
    setSound(JSONHelper::optBool(node, KEY_SOUND, true));
    setMusic(JSONHelper::optBool(node, KEY_MUSIC, true));
    setAutoAtk(JSONHelper::optBool(node, KEY_AUTO_ATK, false));
    setEnableAutoAtk(JSONHelper::optBool(node, KEY_ENABLE_AUTO_ATK, false));
    setRateTime(JSONHelper::optLong(node, KEY_RATE_TIME, 0));
    setRated(JSONHelper::optBool(node, KEY_RATED, false));
    setGiftMaxStar(JSONHelper::optInt(node, KEY_GIFT_MAX_STAR, 0));
}

void PlayerSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    // The getter goes through SecureInt::get(), so the document receives the number itself and not
    // the in-memory form.
    out.add(KEY_VIP_EXP, JsonNode::integer(getVipExp()));
    out.add(KEY_VIP_LV, JsonNode::integer(getVipLevel()));
    out.add(KEY_HONOR_EXP, JsonNode::integer(getHonorExp()));
    out.add(KEY_HONOR_LV, JsonNode::integer(getHonorLevel()));
    out.add(KEY_SOUND, JsonNode::boolean(getSound()));
    out.add(KEY_MUSIC, JsonNode::boolean(getMusic()));
    out.add(KEY_AUTO_ATK, JsonNode::boolean(getAutoAtk()));
    out.add(KEY_ENABLE_AUTO_ATK, JsonNode::boolean(getEnableAutoAtk()));
    out.add(KEY_RATE_TIME, JsonNode::integer(getRateTime()));
    out.add(KEY_RATED, JsonNode::boolean(getRated()));
    out.add(KEY_GIFT_MAX_STAR, JsonNode::integer(getGiftMaxStar()));
    parent.add(NAME, out);
}

#include "document/AccountSaver.h"

#include "base/util/JSONHelper.h"

const char* const AccountSaver::NAME = "account";
const char* const AccountSaver::KEY_ANONYMOUS_NAME = "anonymous_name";
const char* const AccountSaver::KEY_ANONYMOUS_ID = "anonymous_id";
const char* const AccountSaver::KEY_ANONYMOUS_ICON = "anonymous_icon";
const char* const AccountSaver::KEY_FACEBOOK_ID = "fb_id";
const char* const AccountSaver::KEY_FACEBOOK_NAME = "fb_name";
const char* const AccountSaver::KEY_GOOGLEPLUS_ID = "g_plus_id";
const char* const AccountSaver::KEY_GOOGLEPLUS_NAME = "g_plus_name";
const char* const AccountSaver::KEY_LOGIN_TYPE = "login_type";
const char* const AccountSaver::KEY_SERVER_UID = "s_uid";
const char* const AccountSaver::DEFAULT_NAME = "player";

AccountSaver::AccountSaver() : BaseSaver(NAME), anonymousName_(DEFAULT_NAME) {}

void AccountSaver::parse(const engine::JsonNode& node) {
    setAnonymousName(JSONHelper::optString(node, KEY_ANONYMOUS_NAME));
    setAnonymousId(JSONHelper::optString(node, KEY_ANONYMOUS_ID));
    setAnonymousIcon(JSONHelper::optInt(node, KEY_ANONYMOUS_ICON, 1));
    setFacebookName(JSONHelper::optString(node, KEY_FACEBOOK_NAME));
    setFacebookId(JSONHelper::optString(node, KEY_FACEBOOK_ID));
    setGooglePlusName(JSONHelper::optString(node, KEY_GOOGLEPLUS_NAME));
    setGooglePlusId(JSONHelper::optString(node, KEY_GOOGLEPLUS_ID));
    setLoginType(JSONHelper::optInt(node, KEY_LOGIN_TYPE, -1));
    setServerUserId(JSONHelper::optInt(node, KEY_SERVER_UID, -1));
}

void AccountSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode out = JsonNode::object();
    out.add(KEY_ANONYMOUS_NAME, JsonNode::string(getAnonymousName()));
    out.add(KEY_ANONYMOUS_ID, JsonNode::string(getAnonymousId()));
    out.add(KEY_ANONYMOUS_ICON, JsonNode::integer(getAnonymousIcon()));
    out.add(KEY_FACEBOOK_ID, JsonNode::string(getFacebookId()));
    out.add(KEY_FACEBOOK_NAME, JsonNode::string(getFacebookName()));
    out.add(KEY_GOOGLEPLUS_ID, JsonNode::string(getGooglePlusId()));
    out.add(KEY_GOOGLEPLUS_NAME, JsonNode::string(getGooglePlusName()));
    out.add(KEY_LOGIN_TYPE, JsonNode::integer(getLoginType()));
    out.add(KEY_SERVER_UID, JsonNode::integer(getServerUserId()));
    parent.add(NAME, out);
}

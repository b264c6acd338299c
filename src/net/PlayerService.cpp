/*
 * Turns the document's anonymous id into a server user id. A registration posts the id through
 * RequestUtil, responseRegisterPlayer checks and stores the number that comes back, and finish
 * reports the outcome to the stored callback and as an event. getUserId starts the same path when
 * no id is stored yet.
 */
#include "net/PlayerService.h"

#include <optional>

#include "base/util/EventDef.h"
#include "base/util/JSONHelper.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "managers/ManagerDocs.h"
#include "net/CommonServerService.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"

PlayerService* PlayerService::getInstance() {
    static PlayerService instance;
    return &instance;
}

void PlayerService::loadPlayer(Callback callback) {
    callback_ = std::move(callback);
    registerPlayer(saverOf<AccountSaver>()->getAnonymousId());
}

void PlayerService::registerPlayer(const std::string& anonymousId) {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("anonymous", anonymousId);
    requests->addNormalRequest(
        ServerConstants::getCommonServer() + "saveregistertime.php", body.str(),
        [this](const int& code, const std::string& reply) { responseRegisterPlayer(code, reply); });
}

int PlayerService::getUserId() {
    const int id = saverOf<AccountSaver>()->getServerUserId();
    if (id > 0) return id;
    // The empty callback replaces the stored one, so this registration's outcome reaches listeners
    // through the event only.
    loadPlayer({});
    return -1;
}

void PlayerService::responseRegisterPlayer(int code, const std::string& body) {
    if (code != 0) {
        finish(false);
        return;
    }
    const std::optional<engine::JsonNode> reply = ServerReply::parse(body);
    const int userId = reply ? JSONHelper::optInt(*reply, "userid", -1) : -1;
    if (userId < 1) {
        finish(false);
        return;
    }
    // Stored before the profile report and the callback, so that code run from them already finds
    // the id.
    saverOf<AccountSaver>()->setServerUserId(userId);
    CommonServerService::getInstance()->saveProfile();
    finish(true);
}

void PlayerService::finish(bool stored) {
    if (stored) {
        // Emptied before the call, so a callback that calls loadPlayer keeps the new one it
        // stores.
        Callback callback = std::move(callback_);
        callback_ = nullptr;
        if (callback) callback(true);
    } else if (callback_) {
        // Stays stored until the next loadPlayer replaces it.
        callback_(false);
    }
    // Listeners (the waiting popup) take non-null data as success.
    bool registered = true;
    // The data points at a local variable, so a listener must not keep the pointer.
    GameDataMgr::updateEvent(EventDef::PlayerService_getUserId, stored ? &registered : nullptr);
}

/*
 * Keeps the fetched game requests, lists one per sender and kind, and deletes a whole group when
 * one of it is accepted. fetchGameRequests stores the objects of interest and asks the client;
 * onGameRequestFetched filters the answer by them. acceptRequest sends the deletions and notes
 * their ids, and onRequestAccepted clears these as the answers come in.
 */
#include "platform/GameRequestsManager.h"

#include <algorithm>

#include "base/util/JSONHelper.h"
#include "engine/base/Log.h"
#include "engine/json/JsonReader.h"
#include "platform/FacebookHelper.h"

GameRequestsManager& GameRequestsManager::getInstance() {
    static GameRequestsManager instance;
    return instance;
}

// listed_ points into the objects that all_ owns, so it is emptied first.
void GameRequestsManager::clear() {
    listed_.clear();
    all_.clear();
}

void GameRequestsManager::fetchGameRequests(const std::vector<std::string>& objectIds, bool force) {
    if (!deletingIds_.empty() && !force) return;
    clear();
    deletingIds_.clear();
    acceptingIds_.clear();
    // Stored before the request goes out, because the answer is filtered by these ids.
    objectIds_ = objectIds;
    FacebookHelper::getInstance()->fetchGameRequests();
}

void GameRequestsManager::onGameRequestFetched(const std::string& list) {
    clear();
    const engine::JsonParseResult parsed = engine::parseJson(list);
    // A list that cannot be parsed still reaches the listener below, with no requests.
    if (!parsed.ok) QV_LOGW("social: the game-request list is not JSON; taken as empty");
    const JSONNode requests = JSONHelper::optArray(parsed.root, "data");
    std::set<std::string> askForSenders;
    std::set<std::string> sendSenders;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const JSONNode& request = requests.at(i);
        const std::string objectId = JSONHelper::optString(JSONHelper::opt(request, "object"), "id");
        if (std::find(objectIds_.begin(), objectIds_.end(), objectId) == objectIds_.end()) continue;
        const std::string action = JSONHelper::optString(request, "action_type");
        std::set<std::string>* senders = action == GameRequestData::ACTION_SEND     ? &sendSenders
                                         : action == GameRequestData::ACTION_ASKFOR ? &askForSenders
                                                                                    : nullptr;
        if (senders == nullptr) continue;
        const std::string from = JSONHelper::optString(JSONHelper::opt(request, "from"), "id");
        all_.push_back(std::make_unique<GameRequestData>(JSONHelper::optString(request, "id"), objectId, action, from));
        // Two "send" requests from one friend both enter all_, but only the first is listed; an
        // "askfor" from that friend is listed too. The pointer stays valid when all_ grows, since
        // only the unique_ptr moves.
        if (senders->insert(from).second) listed_.push_back(all_.back().get());
    }
    if (fetched_) fetched_();
}

void GameRequestsManager::acceptRequest(const GameRequestData* request) {
    if (request == nullptr || deletingIds_.count(request->getRequestId()) != 0) return;
    // Copied, because the loop below destroys the request they come from.
    const std::string from = request->getFromId();
    const std::string action = request->getActionType();
    auto sameGroup = [&](const GameRequestData* r) { return r->getFromId() == from && r->getActionType() == action; };
    auto listed = std::find_if(listed_.begin(), listed_.end(), sameGroup);
    if (listed != listed_.end()) {
        // Only the listed request's id is reported. If 11, 12 and 13 form a group with 11 listed,
        // accepting 12 deletes all three and the listener hears of 11 alone.
        acceptingIds_.insert((*listed)->getRequestId());
        listed_.erase(listed);
    }
    for (auto it = all_.begin(); it != all_.end();) {
        if (!sameGroup(it->get())) {
            ++it;
            continue;
        }
        const std::string id = (*it)->getRequestId();
        it = all_.erase(it);
        FacebookHelper::getInstance()->acceptRequest(id);
        deletingIds_.insert(id);
    }
}

void GameRequestsManager::acceptRequest(const std::string& requestId) {
    for (const auto& request : all_) {
        if (request->getRequestId() == requestId) {
            acceptRequest(request.get());
            // The loop must end here, as the call has erased elements of all_.
            return;
        }
    }
    if (accepted_) accepted_(requestId, false);
}

void GameRequestsManager::onRequestAccepted(const std::string& requestId, bool ok) {
    if (acceptingIds_.erase(requestId) != 0) {
        deletingIds_.erase(requestId);
        if (accepted_) accepted_(requestId, ok);
    } else {
        // Another member of the group, or an id forgotten by a forced fetch: it ends without a
        // report.
        deletingIds_.erase(requestId);
    }
}

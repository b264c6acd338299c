#pragma once
// The player's game requests about the objects of interest, as the social network delivers them:
// all of them, and one listed request per sender and kind. Accepting a listed request deletes its
// whole group on the network and is reported once. GL thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/GameRequestData.h"

class GameRequestsManager {
public:
    static GameRequestsManager& getInstance();

    // Asks the network for the requests; nothing while deletions are pending unless forced.
    void fetchGameRequests(const std::vector<std::string>& objectIds, bool force);
    // The list as the Java side delivers it: {"data":[{"id","action_type","object":{"id"},"from":{"id"}}]}.
    void onGameRequestFetched(const std::string& list);
    void acceptRequest(const GameRequestData* request);
    void acceptRequest(const std::string& requestId);
    void onRequestAccepted(const std::string& requestId, bool ok);

    const std::vector<GameRequestData*>& getRequestDatas() const { return listed_; }
    const std::vector<std::unique_ptr<GameRequestData>>& getAllRequests() const { return all_; }
    // Forgets every request (the id sets and the objects of interest stay).
    void clear();

    void registerOnGameRequestFetchedListener(std::function<void()> listener) { fetched_ = std::move(listener); }
    void registerOnRequestAcceptedListener(std::function<void(std::string, bool)> listener) {
        accepted_ = std::move(listener);
    }

private:
    GameRequestsManager() = default;

    std::vector<std::string> objectIds_;
    std::vector<std::unique_ptr<GameRequestData>> all_;
    std::vector<GameRequestData*> listed_;
    std::function<void()> fetched_;
    std::function<void(std::string, bool)> accepted_;
    std::set<std::string> deletingIds_;
    std::set<std::string> acceptingIds_;
};

/*
 * Owns the player and two collections of friends, and moves their scores and pictures through
 * RequestHandler. loadScores sends the ids and keeps the player's caps; onScoresLoaded later reads
 * the reply, gives each known user their scores and calls the listener. Without a player, scores
 * are neither loaded nor saved, and the leaderboard is empty. Setting or clearing users destroys
 * the old objects, so raw pointers taken from here must not be kept across that.
 */
#include "platform/UsersManager.h"

#include <algorithm>

#include "document/SaverJson.h"
#include "engine/base/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "platform/RequestHandler.h"

int UsersManager::s_sortLevelId = 0;

UsersManager& UsersManager::getInstance() {
    static UsersManager instance;
    return instance;
}

void UsersManager::setUser(const std::string& id, const std::string& name, const std::string& picUrl) {
    // The new object starts without scores or a picture path, even when the id is the same as
    // before.
    user_ = std::make_unique<User>(id, name, picUrl);
}

namespace {
size_t countOf(const UsersManager::Texts& ids, const UsersManager::Texts& names, const UsersManager::Texts& urls) {
    // The three lists are parallel, and the shortest sets the count so that no index runs past an
    // end: 5 ids, 4 names and 5 addresses give 4 users. Surplus names or addresses alone cause no
    // warning.
    const size_t count = std::min({ids.size(), names.size(), urls.size()});
    if (count != ids.size())
        QV_LOGW("social: %zu friend ids but fewer names or pictures; %zu taken", ids.size(), count);
    return count;
}
}  // namespace

void UsersManager::setFriends(const Texts& ids, const Texts& names, const Texts& picUrls) {
    // Friends are built anew, so their scores and picture paths are gone until loaded again.
    clearFriends();
    const size_t count = countOf(ids, names, picUrls);
    // On a repeated id the first entry wins.
    for (size_t i = 0; i < count; ++i)
        if (friends_.count(ids[i]) == 0) friends_.emplace(ids[i], std::make_unique<User>(ids[i], names[i], picUrls[i]));
}

void UsersManager::setAllFriends(const Texts& ids, const Texts& names, const Texts& picUrls) {
    clearAllFriends();
    const size_t count = countOf(ids, names, picUrls);
    // Unlike setFriends, this keeps the given order and does not filter repeated ids.
    for (size_t i = 0; i < count; ++i) allFriends_.push_back(std::make_unique<User>(ids[i], names[i], picUrls[i]));
}

void UsersManager::clearFriends() { friends_.clear(); }

void UsersManager::clearAllFriends() { allFriends_.clear(); }

std::string UsersManager::getIdsText() const {
    engine::JsonNode ids = engine::JsonNode::array();
    // The player's own id goes first, so one request covers the player and the friends.
    if (user_) ids.append(engine::JsonNode::string(user_->getFacebookId()));
    for (const auto& [id, user] : friends_) ids.append(engine::JsonNode::string(id));
    return engine::writeJson(ids);
}

void UsersManager::loadScores(int levelId, int dungeonCount) {
    if (!user_) return;
    // Kept because the reply is parsed later, in onScoresLoaded. There is one pair, so the caps of
    // the latest call apply.
    scoresLevelId_ = levelId;
    scoresDungeonCount_ = dungeonCount;
    RequestHandler::getInstance()->loadScores(getIdsText());
}

void UsersManager::saveScore(int levelId, int score) { saveScores({{levelId, score}}); }

void UsersManager::saveScores(const std::map<int, int>& scores) {
    if (!user_) return;
    engine::JsonNode text = engine::JsonNode::object();
    for (const auto& [level, score] : scores) {
        // The local score changes before the upload and without comparison: saving 300 over 500
        // leaves 300, so callers pass the score that is to stand.
        user_->setHighScore(level, score);
        text.add(saverjson::idName(level), engine::JsonNode::integer(score));
    }
    RequestHandler::getInstance()->saveScores(user_->getFacebookId(), engine::writeJson(text));
}

void UsersManager::onScoresLoaded() {
    const engine::JsonParseResult parsed = engine::parseJson(RequestHandler::getInstance()->getLoadScoresResult());
    if (!parsed.ok || !parsed.root.isObject()) {
        QV_LOGW("social: the scores reply is not a JSON object; ignored");
        // Leaves before the listener call, so the listener hears only of replies that could be
        // read.
        return;
    }
    for (size_t i = 0; i < parsed.root.size(); ++i) {
        const std::string id(parsed.root.nameAt(i));
        if (user_ && id == user_->getFacebookId()) {
            user_->parse(parsed.root.at(i), scoresLevelId_, scoresDungeonCount_);
        } else if (auto it = friends_.find(id); it != friends_.end()) {
            // No caps are known for friends; -1 for both lets their scores raise their progress.
            // Ids that match neither the player nor a friend are passed over.
            it->second->parse(parsed.root.at(i), -1, -1);
        }
    }
    if (scoresLoaded_) scoresLoaded_();
}

void UsersManager::downloadPics() {
    std::vector<const User*> users;
    if (user_) users.push_back(user_.get());
    for (const auto& [id, user] : friends_) users.push_back(user.get());
    // Someone in both collections is requested once, through the friends_ entry; setPicturePath
    // then reaches both objects, as it matches by address.
    for (const auto& user : allFriends_)
        if (friends_.count(user->getFacebookId()) == 0) users.push_back(user.get());
    RequestHandler::getInstance()->downloadPics(users);
}

void UsersManager::setPicturePath(const std::string& picUrl, const std::string& path) {
    auto apply = [&](User& user) {
        if (user.getFacebookPicUrl() == picUrl) user.setFacebookPicPath(path);
    };
    if (user_) apply(*user_);
    for (auto& [id, user] : friends_) apply(*user);
    for (auto& user : allFriends_) apply(*user);
}

void UsersManager::onPicsDownloaded() {
    if (picsDownloaded_) picsDownloaded_();
}

bool UsersManager::compareUsersForLeaderboard(const User* a, const User* b) {
    // Highest score first. The comparison must stay strict, because std::sort requires that equal
    // elements are not ordered before each other; the order among equal scores is unspecified.
    return a->getHighScore(s_sortLevelId) > b->getHighScore(s_sortLevelId);
}

std::vector<User*> UsersManager::getLeaderboard(int levelId) const {
    std::vector<User*> board;
    if (!user_) return board;
    // A score of 0 also means no score, so such users are left off the board.
    if (user_->getHighScore(levelId) > 0) board.push_back(user_.get());
    for (const auto& [id, user] : friends_)
        if (user->getHighScore(levelId) > 0) board.push_back(user.get());
    if (board.size() >= 2) {
        // The comparator receives only two users, so the level reaches it through this static,
        // which must be set before the sort. Sorting for two levels on different threads at once
        // would mix them up.
        s_sortLevelId = levelId;
        std::sort(board.begin(), board.end(), &UsersManager::compareUsersForLeaderboard);
    }
    return board;
}

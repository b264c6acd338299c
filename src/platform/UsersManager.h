#pragma once
// The signed-in social-network user and the friends, as the Java side reports them; their high
// scores from the social data server, a leaderboard per level and their pictures. GL thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/User.h"

class UsersManager {
public:
    using Listener = std::function<void()>;
    using Texts = std::vector<std::string>;

    static UsersManager& getInstance();

    void setUser(const std::string& id, const std::string& name, const std::string& picUrl);
    // Three parallel lists; as many users as all three have entries. A repeated id keeps the first.
    void setFriends(const Texts& ids, const Texts& names, const Texts& picUrls);
    // The same, in order, repeats kept.
    void setAllFriends(const Texts& ids, const Texts& names, const Texts& picUrls);
    void clearFriends();
    void clearAllFriends();

    User* getUser() const { return user_.get(); }
    const std::map<std::string, std::unique_ptr<User>>& getFriends() const { return friends_; }
    const std::vector<std::unique_ptr<User>>& getAllFriends() const { return allFriends_; }

    void setDungeonLevelIdBase(int base) { dungeonLevelIdBase_ = base; }
    int getDungeonLevelIdBase() const { return dungeonLevelIdBase_; }

    // The scores of the user and the friends; the user's progress becomes the two values.
    void loadScores(int levelId, int dungeonCount);
    void saveScore(int levelId, int score);
    void saveScores(const std::map<int, int>& scores);
    // The transport's scores reply arrived.
    void onScoresLoaded();

    // Downloads the pictures of the user, the friends and the other entries of all friends.
    void downloadPics();
    // Sets the picture file of every known user with that picture address.
    void setPicturePath(const std::string& picUrl, const std::string& path);
    void onPicsDownloaded();

    // The user and the friends with a score above 0 on the level, highest first.
    std::vector<User*> getLeaderboard(int levelId) const;
    static bool compareUsersForLeaderboard(const User* a, const User* b);

    void registerOnScoresLoadedListener(Listener listener) { scoresLoaded_ = std::move(listener); }
    void registerOnPicsDownloadedListener(Listener listener) { picsDownloaded_ = std::move(listener); }

    // The ids list that a scores load sends: the user first, then the friends in map order.
    std::string getIdsText() const;

private:
    UsersManager() = default;

    int dungeonLevelIdBase_ = 0;
    std::map<std::string, std::unique_ptr<User>> friends_;
    std::unique_ptr<User> user_;
    int scoresLevelId_ = -1;
    int scoresDungeonCount_ = -1;
    std::vector<std::unique_ptr<User>> allFriends_;
    Listener scoresLoaded_;
    Listener picsDownloaded_;

    static int s_sortLevelId;
};

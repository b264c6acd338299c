#pragma once
// One social-network user: id, name, picture address and file, progress and high scores per level.

#include <map>
#include <string>

#include "engine/json/JsonNode.h"

class User {
public:
    User(std::string facebookId, std::string facebookName, std::string facebookPicUrl);

    const std::string& getFacebookId() const { return facebookId_; }
    const std::string& getFacebookName() const { return facebookName_; }
    const std::string& getFacebookPicUrl() const { return facebookPicUrl_; }
    const std::string& getFacebookPicPath() const { return facebookPicPath_; }
    void setFacebookPicPath(const std::string& path) { facebookPicPath_ = path; }
    int getUserLevelId() const { return levelId_; }
    int getUserDungeonPassedLevelCount() const { return dungeonPassedLevelCount_; }

    // 0 for a level without a score.
    int getHighScore(int levelId) const;
    // Replaces the level's score and raises the progress to the level.
    void setHighScore(int levelId, int score);
    const std::map<int, int>& getHighScores() const { return highScores_; }

    // Reads a scores object (level id -> score). A non-negative levelId (dungeonCount) caps the
    // regular (dungeon) levels taken in; a negative one lets the scores raise the progress.
    // A level that already has a score keeps it.
    void parse(const engine::JsonNode& node, int levelId, int dungeonCount);

private:
    void raiseProgress(int levelId, int base);

    std::string facebookId_;
    std::string facebookName_;
    std::string facebookPicUrl_;
    std::string facebookPicPath_;
    int levelId_ = 0;
    int dungeonPassedLevelCount_ = 0;
    std::map<int, int> highScores_;
};

/*
 * Keeps a user's scores in one map and the progress in two numbers, one for regular and one for
 * dungeon levels. The level id base from UsersManager decides which of the two a level belongs to.
 * setHighScore overwrites a score, while parse only fills gaps.
 */
#include "platform/User.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"
#include "platform/UsersManager.h"

User::User(std::string facebookId, std::string facebookName, std::string facebookPicUrl)
    : facebookId_(std::move(facebookId)),
      facebookName_(std::move(facebookName)),
      facebookPicUrl_(std::move(facebookPicUrl)) {}

int User::getHighScore(int levelId) const {
    auto it = highScores_.find(levelId);
    return it == highScores_.end() ? 0 : it->second;
}

// Progress only grows here. With base 1000, level 1003 is dungeon level 3 and is stored as the
// count 3 if the count was lower; level 1000 is still regular. A base below 1 makes every level
// regular.
void User::raiseProgress(int levelId, int base) {
    const bool dungeon = base >= 1 && levelId > base;
    if (!dungeon) {
        if (levelId_ < levelId) levelId_ = levelId;
    } else if (base + dungeonPassedLevelCount_ < levelId) {
        dungeonPassedLevelCount_ = levelId - base;
    }
}

void User::setHighScore(int levelId, int score) {
    highScores_[levelId] = score;
    raiseProgress(levelId, UsersManager::getInstance().getDungeonLevelIdBase());
}

void User::parse(const engine::JsonNode& node, int levelId, int dungeonCount) {
    // Zero does not overwrite the progress but still caps below: levelId 0 skips each regular
    // level above 0.
    if (levelId > 0) levelId_ = levelId;
    if (dungeonCount > 0) dungeonPassedLevelCount_ = dungeonCount;
    if (!node.isObject()) return;
    const int base = UsersManager::getInstance().getDungeonLevelIdBase();
    for (std::size_t i = 0; i < node.size(); ++i) {
        const int level = saverjson::idOf(std::string(node.nameAt(i)));
        const int score = JSONHelper::nodeToInt(node.at(i));
        const bool dungeon = base >= 1 && level > base;
        // The two caps work independently: with base 1000, levelId 20 and dungeonCount 3, levels
        // 21 and 1004 are skipped while 20 and 1003 are taken.
        if (!dungeon && levelId >= 0 && level > levelId) continue;
        if (dungeon && dungeonCount >= 0 && level > base + dungeonCount) continue;
        highScores_.emplace(level, score);
        // Scores raise only the kind of progress that came without a cap; where a cap was given,
        // that number has already settled it.
        if (!dungeon && levelId < 0) raiseProgress(level, base);
        if (dungeon && dungeonCount < 0) raiseProgress(level, base);
    }
}

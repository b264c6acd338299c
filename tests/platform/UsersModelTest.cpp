// The friends model: reading scores into a user, progress, the leaderboard.

#include <gtest/gtest.h>

#include "engine/json/JsonReader.h"
#include "platform/StrangersManager.h"
#include "platform/User.h"
#include "platform/UsersManager.h"

namespace {

// Feeds small JSON texts to User::parse and compares the scores and progress that result, then
// ranks users held by UsersManager. The two limits given to parse work alike: from 0 up they cap
// what is taken, below 0 they take everything and raise the progress. The dungeon base and the
// friends live in a shared manager, so the base is set before parsing and both are put back
// afterwards.
engine::JsonNode scores(const char* text) { return engine::parseJson(text).root; }

TEST(UsersModel, ParsingScoresCapsOrRaisesTheProgress) {
    struct Case {
        const char* name;
        int levelId;
        int dungeonBase;
        int dungeonCount;
        std::map<int, int> expected;
        int levelAfter;
        int dungeonAfter;
    };
    // With base 10, ids 3 and 5 are ordinary levels, while 12 and 14 are dungeon levels 12 - 10 =
    // 2 and 14 - 10 = 4. A cap of D = 2 therefore keeps 12 and drops 14, and neither of them
    // raises the ordinary level above 5.
    const char* text = R"({"3":30,"5":50,"12":120,"14":140})";
    const Case cases[] = {
        {"L = 0 takes no level", 0, 0, -1, {}, 0, 0},
        {"L = -1 takes all and raises the level", -1, 0, -1, {{3, 30}, {5, 50}, {12, 120}, {14, 140}}, 14, 0},
        {"L = 5 caps the levels", 5, 0, -1, {{3, 30}, {5, 50}}, 5, 0},
        {"dungeon levels above base 10, capped by D = 2", -1, 10, 2, {{3, 30}, {5, 50}, {12, 120}}, 5, 2},
        {"dungeon levels raise the count when D < 0", -1, 10, -1, {{3, 30}, {5, 50}, {12, 120}, {14, 140}}, 5, 4},
    };
    for (const Case& c : cases) {
        UsersManager::getInstance().setDungeonLevelIdBase(c.dungeonBase);
        User user("id", "name", "");
        user.parse(scores(text), c.levelId, c.dungeonCount);
        EXPECT_EQ(user.getHighScores(), c.expected) << c.name;
        EXPECT_EQ(user.getUserLevelId(), c.levelAfter) << c.name;
        EXPECT_EQ(user.getUserDungeonPassedLevelCount(), c.dungeonAfter) << c.name;
    }
    UsersManager::getInstance().setDungeonLevelIdBase(0);
}

TEST(UsersModel, ParseNeverOverwritesAScoreAndSetHighScoreAlwaysDoes) {
    User user("id", "name", "");
    user.setHighScore(4, 10);
    // Neither limit applies, so level 4 is passed over only because it already has a score.
    user.parse(scores(R"({"4":999,"2":5})"), -1, -1);
    EXPECT_EQ(user.getHighScore(4), 10);
    EXPECT_EQ(user.getHighScore(2), 5);
    // A level without a score reads as 0.
    EXPECT_EQ(user.getHighScore(3), 0);
    user.setHighScore(4, 1);
    EXPECT_EQ(user.getHighScore(4), 1);
    EXPECT_EQ(user.getUserLevelId(), 4);
    user.parse(scores("[1,2]"), -1, -1);
    EXPECT_EQ(user.getHighScores().size(), 2u) << "a node that is no object adds nothing";
}

TEST(UsersModel, TheLeaderboardHoldsTheUsersWithAScoreHighestFirst) {
    UsersManager& users = UsersManager::getInstance();
    users.setUser("me", "Me", "");
    // Three parallel lists: the same index gives a friend's id, name and third value.
    users.setFriends({"a", "b", "c"}, {"A", "B", "C"}, {"", "", ""});
    users.getUser()->setHighScore(7, 50);
    users.getFriends().at("a")->setHighScore(7, 80);
    users.getFriends().at("b")->setHighScore(7, 0);
    std::vector<std::string> ids;
    for (const User* user : users.getLeaderboard(7)) ids.push_back(user->getFacebookId());
    // 80 comes before 50. The 0 of "b" counts like the missing score of "c", so both are left out.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "me"}));
    EXPECT_TRUE(users.getLeaderboard(8).empty());
    // Here scores play no part: the user comes first, then all the friends.
    EXPECT_EQ(users.getIdsText(), R"(["me","a","b","c"])");
    users.clearFriends();
}

TEST(UsersModel, RemovingAMissingFolderFails) {
    // Failure comes back as the value -1, not as an exception.
    EXPECT_EQ(StrangersManager::removeDirectory("/nonexistent/qv-strangers"), -1);
}

}  // namespace

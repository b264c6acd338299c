// The social data server's scores reply, as the social transport hands it to the users: an
// object of social id -> {level id: score}. The friends' ids come from the social network.
// Dictionary: json
//
// The first line holds the friends' ids, separated by tabs (made well-formed UTF-8, as the Java
// side hands every text over); the rest is the reply. Promises: a
// reply that is no JSON object changes no score and tells no listener; an accepted one sets
// scores only on the user and the known friends, and a level that had a score keeps it; the ids
// list sent with a load names the user and every friend
// once, each id back as it was.

#include <map>
#include <string>
#include <vector>

#include "engine/jni/JniText.h"
#include "engine/json/JsonReader.h"
#include "platform/UsersManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int kDungeonBase = 1000;

using Scores = std::map<std::string, std::map<int, int>>;

Scores scoresOf(const UsersManager& users) {
    Scores scores;
    scores[users.getUser()->getFacebookId()] = users.getUser()->getHighScores();
    for (const auto& [id, user] : users.getFriends()) scores[id] = user->getHighScores();
    return scores;
}

std::string asFromJava(std::string_view text) { return engine::utf16ToUtf8(engine::utf8ToUtf16(text)); }

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t tab = text.find('\t'); tab != std::string_view::npos; tab = text.find('\t', start)) {
        parts.push_back(asFromJava(text.substr(start, tab - start)));
        start = tab + 1;
    }
    parts.push_back(asFromJava(text.substr(start)));
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::size_t newline = input.find('\n');
    const std::vector<std::string> ids = split(input.substr(0, newline));
    const std::string reply(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));

    UsersManager& users = UsersManager::getInstance();
    users.setDungeonLevelIdBase(kDungeonBase);
    users.setUser("me", "Me", "http://pictures.example.invalid/me");
    users.setFriends(ids, ids, ids);
    users.getUser()->setHighScore(1, 50);

    // The ids a load sends: the user, then each friend once.
    const engine::JsonParseResult sent = engine::parseJson(users.getIdsText());
    FUZZ_CHECK(sent.ok && sent.root.isArray() && sent.root.size() == users.getFriends().size() + 1);
    FUZZ_CHECK(sent.root.at(0).text() == "me");
    for (std::size_t i = 1; i < sent.root.size(); ++i) FUZZ_CHECK(users.getFriends().count(sent.root.at(i).text()));

    int told = 0;
    users.registerOnScoresLoadedListener([&told] { ++told; });
    const Scores before = scoresOf(users);
    const std::size_t friendCount = users.getFriends().size();
    users.onScoresLoaded(reply);

    const engine::JsonParseResult parsed = engine::parseJson(reply);
    const bool accepted = parsed.ok && parsed.root.isObject();
    FUZZ_CHECK(told == (accepted ? 1 : 0));
    FUZZ_CHECK(users.getFriends().size() == friendCount);
    if (!accepted) {
        FUZZ_CHECK(scoresOf(users) == before);
    } else {
        const Scores after = scoresOf(users);
        for (const auto& [id, levels] : before)
            for (const auto& [level, score] : levels) FUZZ_CHECK(after.at(id).at(level) == score);
    }
    users.registerOnScoresLoadedListener({});
    users.clearFriends();
    return 0;
}

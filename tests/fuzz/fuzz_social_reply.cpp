// The social data transport's scores reply, and the ids of the social network that the
// transport's requests carry: the friends' scores are loaded and their and the strangers'
// pictures fetched through a recording transport (no network, no threads).
// Dictionary: json
//
// The first line holds the friends' ids, separated by tabs (made well-formed UTF-8, as the Java
// side hands every text over); the rest is the reply. Promises: the scores form carries the user
// and every friend once, each id back as it was, whatever characters it holds; a reply that is
// no JSON object changes no score and tells no listener; an accepted one sets scores only on the
// user and the known friends, the user's only up to the levels the load was asked with, and a
// level that had a score keeps it; a stranger's picture address keeps the id in one path segment
// and every picture lands in its folder.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/util/md5.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/jni/JniText.h"
#include "engine/json/JsonReader.h"
#include "platform/RequestHandler.h"
#include "platform/StrangersManager.h"
#include "platform/UsersManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int kLevelReached = 12;
constexpr int kDungeonBase = 1000;
constexpr int kDungeonsPassed = 3;
constexpr const char* kGraph = "https://graph.example.invalid";
constexpr const char* kPictures = "/mem/pictures/";
constexpr const char* kStrangers = "/mem/strangers/";

struct Transport : SocialTransport {
    bool post(const std::string& url, const std::string& body, std::string& answer) override {
        posts.emplace_back(url, body);
        answer = reply;
        return true;
    }
    bool download(const std::string& url, const std::string& path) override {
        downloads.emplace_back(url, path);
        return true;
    }
    std::string reply;
    std::vector<std::pair<std::string, std::string>> posts;
    std::vector<std::pair<std::string, std::string>> downloads;
};

using Scores = std::map<std::string, std::map<int, int>>;

Scores scoresOf(const UsersManager& users) {
    Scores scores;
    scores[users.getUser()->getFacebookId()] = users.getUser()->getHighScores();
    for (const auto& [id, user] : users.getFriends()) scores[id] = user->getHighScores();
    return scores;
}

std::string asFromJava(std::string_view text) { return engine::utf16ToUtf8(engine::utf8ToUtf16(text)); }

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of an escaped form or path part; aborts on a character that escaping leaves out.
std::string unescape(std::string_view escaped) {
    std::string value;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        FUZZ_CHECK(escaped[i] != '&' && escaped[i] != '=' && escaped[i] != '/' && escaped[i] != '?' &&
                   escaped[i] != '#' && escaped[i] != '+');
        if (escaped[i] != '%') {
            value.push_back(escaped[i]);
            continue;
        }
        FUZZ_CHECK(i + 2 < escaped.size() && hexValue(escaped[i + 1]) >= 0 && hexValue(escaped[i + 2]) >= 0);
        value.push_back(static_cast<char>(hexValue(escaped[i + 1]) * 16 + hexValue(escaped[i + 2])));
        i += 2;
    }
    return value;
}

// The form's fields by name, values unescaped.
std::map<std::string, std::string> formOf(const std::string& body) {
    std::map<std::string, std::string> fields;
    for (const std::string& field : split(body, '&')) {
        const std::size_t equals = field.find('=');
        FUZZ_CHECK(equals != std::string::npos);
        FUZZ_CHECK(
            fields.emplace(field.substr(0, equals), unescape(std::string_view(field).substr(equals + 1))).second);
    }
    return fields;
}

bool isPictureIn(const std::string& path, const std::string& folder) {
    return path.size() == folder.size() + 32 && path.compare(0, folder.size(), folder) == 0 &&
           isMd5Text(std::string_view(path).substr(folder.size()));
}

void checkScoresForm(const Transport& transport, const UsersManager& users) {
    FUZZ_CHECK(transport.posts.size() == 1);
    const std::map<std::string, std::string> form = formOf(transport.posts[0].second);
    FUZZ_CHECK(form.size() == 2 && form.count("game") == 1 && form.count("facebookids") == 1);
    const engine::JsonParseResult sent = engine::parseJson(form.at("facebookids"));
    FUZZ_CHECK(sent.ok && sent.root.isArray() && sent.root.size() == users.getFriends().size() + 1);
    FUZZ_CHECK(sent.root.at(0).text() == users.getUser()->getFacebookId());
    for (std::size_t i = 1; i < sent.root.size(); ++i)
        FUZZ_CHECK(users.getFriends().count(std::string(sent.root.at(i).text())));
}

void checkStrangerPictures(const Transport& transport, const std::vector<std::string>& ids) {
    const std::string prefix = std::string(kGraph) + "/v2.1/";
    const std::string suffix = "/picture?type=square";
    std::map<std::string, int> asked;
    for (const auto& [url, path] : transport.downloads) {
        FUZZ_CHECK(isPictureIn(path, kStrangers));
        FUZZ_CHECK(url.size() >= prefix.size() + suffix.size() && url.compare(0, prefix.size(), prefix) == 0 &&
                   url.compare(url.size() - suffix.size(), suffix.size(), suffix) == 0);
        const std::string segment = url.substr(prefix.size(), url.size() - prefix.size() - suffix.size());
        FUZZ_CHECK(segment != "." && segment != "..");
        ++asked[unescape(segment)];
    }
    for (const std::string& id : ids) FUZZ_CHECK(asked.count(id) == 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    RequestHandler* handler = RequestHandler::getInstance();
    handler->init("http://social.example.invalid/", "fuzz-key", kPictures);
    handler->initStangerDir(kStrangers);
    handler->setSocialGraphBase(kGraph);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::size_t newline = input.find('\n');
    std::vector<std::string> ids;
    for (const std::string& id : split(input.substr(0, newline), '\t')) ids.push_back(asFromJava(id));
    Transport transport;
    transport.reply = std::string(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
    RequestHandler* handler = RequestHandler::getInstance();
    handler->setTransport(&transport);

    UsersManager& users = UsersManager::getInstance();
    users.setDungeonLevelIdBase(kDungeonBase);
    users.setUser("me", "Me", "http://pictures.example.invalid/me");
    std::vector<std::string> pictures;
    for (const std::string& id : ids) pictures.push_back("http://pictures.example.invalid/" + id);
    users.setFriends(ids, ids, pictures);
    users.getUser()->setHighScore(1, 50);
    int told = 0;
    users.registerOnScoresLoadedListener([&told] { ++told; });
    const Scores before = scoresOf(users);
    const std::size_t friendCount = users.getFriends().size();

    users.loadScores(kLevelReached, kDungeonsPassed);
    checkScoresForm(transport, users);
    FUZZ_CHECK(handler->isScoresLoadFinished());
    handler->onScoresLoaded();

    const engine::JsonParseResult parsed = engine::parseJson(transport.reply);
    const bool accepted = parsed.ok && parsed.root.isObject();
    FUZZ_CHECK(told == (accepted ? 1 : 0));
    FUZZ_CHECK(users.getFriends().size() == friendCount);
    const Scores after = scoresOf(users);
    if (!accepted) FUZZ_CHECK(after == before);
    for (const auto& [id, levels] : before)
        for (const auto& [level, score] : levels) FUZZ_CHECK(after.at(id).at(level) == score);
    for (const auto& [level, score] : users.getUser()->getHighScores()) {
        (void)score;
        if (before.at("me").count(level)) continue;
        if (level > kDungeonBase)
            FUZZ_CHECK(level <= kDungeonBase + kDungeonsPassed);
        else
            FUZZ_CHECK(level <= kLevelReached);
    }

    users.downloadPics();
    for (const auto& [url, path] : transport.downloads)
        FUZZ_CHECK(isPictureIn(path, kPictures) && path == kPictures + md5(url));
    handler->onPicsDownloaded();
    transport.downloads.clear();
    StrangersManager::Strangers strangers;
    for (const std::string& id : ids) strangers.emplace(id, std::make_unique<Stranger>(id));
    handler->downloadStangerPics(strangers);
    checkStrangerPictures(transport, ids);
    // As the checker reports at the next frame; the frame's end gives the checker back.
    handler->onStrangersPicsDownloaded();
    engine::AutoreleasePool::instance().drain();

    users.registerOnScoresLoadedListener({});
    users.clearFriends();
    handler->setTransport(nullptr);
    return 0;
}

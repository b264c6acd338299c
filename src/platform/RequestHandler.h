#pragma once
// The social data transport: form posts to the social data server (the cloud copy of the save
// and the friends' high scores) and picture downloads. Every operation returns at once; the
// network work runs on a detached thread of its own with up to three back-to-back attempts, and a
// checker polled once per frame on the GL thread hands each finished load to its listener there.
// Worker threads share only the mutex-guarded results below; they never touch game objects.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ResultChecker.h"

class User;
class Stranger;

// Where the social transfers go instead of libcurl and the worker threads (tests, fuzz targets):
// with one set, every operation's work runs on the caller's thread before it returns.
class SocialTransport {
public:
    virtual ~SocialTransport() = default;
    // One attempt of a form post; false when it failed.
    virtual bool post(const std::string& url, const std::string& body, std::string& reply) = 0;
    // Places the picture at path; false when nothing was placed.
    virtual bool download(const std::string& url, const std::string& path) = 0;
};

class RequestHandler {
public:
    using DataListener = std::function<void(bool loaded, const std::string& body)>;

    static constexpr int ATTEMPTS = 3;
    static constexpr long CONNECT_TIMEOUT = 20;
    static constexpr long LOW_SPEED_TIME = 20;
    // The largest profile picture taken; a larger answer is dropped.
    static constexpr size_t MAX_PICTURE_BYTES = 2u << 20;
    // The game id when the platform names no package.
    static constexpr const char* DEFAULT_GAME_ID = "com.maplorix.quorvanti";
    // The social network's graph service ("scheme://host"), for stranger pictures.
    static constexpr const char* DEFAULT_SOCIAL_GRAPH = "https://graph.social.invalid";

    // Made on first use and never destroyed: detached workers may still finish while the
    // process exits.
    static RequestHandler* getInstance();

    virtual ~RequestHandler();

    // An empty url keeps the base address; the pictures folder is made (mode 750) when missing.
    virtual void init(const std::string& url, const std::string& key, const std::string& picturesDir);
    virtual void initStangerDir(const std::string& dir);
    void setSocialGraphBase(const std::string& base) { socialGraph_ = base; }
    // Not owned; null restores the network. Set while no worker runs.
    void setTransport(SocialTransport* transport) { transport_ = transport; }

    void registerOnDataLoadedListener(DataListener listener) { dataListener_ = std::move(listener); }

    // The cloud copy of the account; the data listener gets the reply of the newest load only.
    void loadData(const std::string& facebookId);
    void saveData(const std::string& facebookId, const std::string& text);
    void saveSecureData(const std::string& facebookId, const std::string& signedText, const std::string& sentText);
    // idsJson: a JSON array of social ids. UsersManager::onScoresLoaded runs when it succeeded.
    void loadScores(const std::string& idsJson);
    void saveScores(const std::string& facebookId, const std::string& scoresJson);
    void downloadPics(const std::vector<const User*>& users);
    void downloadStangerPics(const std::map<std::string, std::unique_ptr<Stranger>>& strangers);

    bool isDataLoadFinished() const;
    bool isScoresLoadFinished() const;
    bool isDataLoaded() const;
    bool isScoresLoaded() const;
    bool isPicsDownloaded() const;
    bool isStrangerPicsDownloaded() const;
    // A copy: a worker may replace it.
    std::string getLoadScoresResult() const;
    std::string getLoadedData() const;
    const std::string& getStrangesPicDir() const { return strangerDir_; }
    const std::string& getBaseAddress() const { return baseAddress_; }
    const std::string& getGameId() const { return gameId_; }

    // Called by the checkers on the GL thread.
    void onDataLoaded();
    void onScoresLoaded();
    void onPicsDownloaded();
    void onStrangersPicsDownloaded();

    // md5(text # game id # social id # key) over the unescaped values.
    std::string genVerifyString(const std::string& facebookId, const std::string& text) const;
    // Workers still running (tests wait for none before they end).
    int runningWorkers() const { return running_.load(std::memory_order_acquire); }

    static bool fileExist(const std::string& path);

protected:
    RequestHandler();

    std::string gameId_;

private:
    // One kind of load: only the newest load's worker may publish its outcome.
    struct LoadSlot {
        uint64_t generation = 0;
        bool finished = false;
        bool loaded = false;
        std::string text;
    };
    // A picture worker's outcome: the address or id, and its file once present.
    using PictureFiles = std::vector<std::pair<std::string, std::string>>;

    std::string url(const char* script) const;
    uint64_t startLoad(LoadSlot& slot, CheckType kind);
    void startWorker(std::function<void()> work);
    void runLoad(LoadSlot& slot, uint64_t generation, const std::string& url, const std::string& body);
    void runSave(const std::string& url, const std::string& body);
    ResultChecker* checker();
    bool post(const std::string& url, const std::string& body, std::string& reply);
    bool fetch(const std::string& url, const std::string& path);
    static bool postRequest(const std::string& url, const std::string& body, std::string& reply);
    static bool download(const std::string& url, const std::string& path);

    std::string baseAddress_;
    std::string signingKey_;
    std::string picturesDir_;
    std::string strangerDir_;
    std::string socialGraph_ = DEFAULT_SOCIAL_GRAPH;

    mutable std::mutex mutex_;
    LoadSlot data_;
    LoadSlot scores_;
    bool picsDownloaded_ = false;
    bool strangerPicsDownloaded_ = false;
    PictureFiles pictureFiles_;
    PictureFiles strangerFiles_;

    ResultChecker* checker_ = nullptr;
    StrangerResultChecker* strangerChecker_ = nullptr;
    DataListener dataListener_;
    std::atomic<int> running_{0};
    std::atomic<SocialTransport*> transport_{nullptr};
};

// This platform's handler: the game id is the package name that the Java side reports.
class RequestHandlerAndroid : public RequestHandler {
public:
    void init(const std::string& url, const std::string& key, const std::string& picturesDir) override;
};

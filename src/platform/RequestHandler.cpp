/*
 * Runs social posts and picture downloads over libcurl and brings their outcomes back to the game
 * objects. A load resets its result flags and starts a checker, then a worker does the transfer
 * and publishes the outcome under mutex_; the on... methods collect it later and call the listener
 * or the managers. Saves use no checker and publish nothing. Addresses, bodies and folders are put
 * together on the caller's thread and copied into the worker, so init and the other setters affect
 * later requests only.
 */
#include "platform/RequestHandler.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cstdio>
#include <thread>

#include "base/util/md5.h"
#include "engine/base/Log.h"
#include "net/CurlGlobal.h"
#include "net/ServerSettings.h"
#include "net/UrlPath.h"
#include "platform/AndroidDeviceUtil.h"
#include "platform/Stranger.h"
#include "platform/StrangersManager.h"
#include "platform/User.h"
#include "platform/UsersManager.h"

namespace {

// libcurl calls this for each piece of the reply; returning any other number than the bytes given
// would abort the transfer.
size_t appendReply(char* data, size_t size, size_t count, void* reply) {
    static_cast<std::string*>(reply)->append(data, size * count);
    return size * count;
}

// A picture being downloaded: the file and the bytes still allowed.
struct PictureSink {
    FILE* file;
    size_t left;
};

// Returning less than was given stops the transfer: a picture past its cap is no picture.
size_t writeFile(char* data, size_t size, size_t count, void* out) {
    auto* sink = static_cast<PictureSink*>(out);
    const size_t bytes = size * count;
    // With 100 bytes left, a piece of 60 is written and leaves 40; a second piece of 60 returns 0
    // and ends the download. A short fwrite, as on a full disk, ends it in the same way.
    if (bytes > sink->left) return 0;
    sink->left -= bytes;
    return std::fwrite(data, 1, bytes, sink->file);
}

void makeFolder(const std::string& dir) {
    // Makes the last folder of the path only, so its parent must exist. An existing folder makes
    // mkdir fail, which is harmless here, and the result is ignored.
    if (!dir.empty()) ::mkdir(dir.c_str(), 0750);
}

}  // namespace

RequestHandler* RequestHandler::getInstance() {
    static RequestHandler* instance = new RequestHandlerAndroid();
    return instance;
}

RequestHandler::RequestHandler() : baseAddress_(ServerSettings::get().test.commonServer) {}

RequestHandler::~RequestHandler() {
    // The handler holds one reference to each checker and gives it back here.
    if (checker_ != nullptr) checker_->release();
    if (strangerChecker_ != nullptr) strangerChecker_->release();
}

void RequestHandler::init(const std::string& url, const std::string& key, const std::string& picturesDir) {
    if (!url.empty()) baseAddress_ = url;
    signingKey_ = key;
    // File names are appended without a separator, so the folder must end with a slash for
    // pictures to land inside it.
    picturesDir_ = picturesDir;
    makeFolder(picturesDir);
}

void RequestHandler::initStangerDir(const std::string& dir) {
    strangerDir_ = dir;
    makeFolder(dir);
}

void RequestHandlerAndroid::init(const std::string& url, const std::string& key, const std::string& picturesDir) {
    RequestHandler::init(url, key, picturesDir);
    // gameId_ is filled only here and is empty before. It is part of the post bodies and of the
    // verify digest, so init has to run before the first load or save.
    gameId_ = AndroidDeviceUtil::getPackageNameJNI();
    if (gameId_.empty()) gameId_ = DEFAULT_GAME_ID;
}

std::string RequestHandler::url(const char* script) const { return baseAddress_ + script; }

// Runs on the caller's thread while a save body is built, so workers never read the key. The
// result is hexadecimal and goes into the body without escaping.
std::string RequestHandler::genVerifyString(const std::string& facebookId, const std::string& text) const {
    return md5(text + "#" + gameId_ + "#" + facebookId + "#" + signingKey_);
}

// One checker, made on first use, watches the data, score and picture loads; stranger pictures
// have their own.
ResultChecker* RequestHandler::checker() {
    if (checker_ == nullptr) checker_ = new ResultChecker();
    return checker_;
}

// Runs the work on a detached thread, or directly when a transport is set. The work must own
// copies of what it uses, since the caller has usually returned by the time it runs.
void RequestHandler::startWorker(std::function<void()> work) {
    if (transport_ != nullptr) {
        work();
        return;
    }
    // libcurl's global set-up is done here, before the thread exists, so that workers do not race
    // to do it.
    CurlGlobal::ensureInitialised();
    // Counted before the thread starts and uncounted after the work is done, so a count of zero
    // means that no started work is still publishing.
    running_.fetch_add(1, std::memory_order_acq_rel);
    std::thread([this, work = std::move(work)] {
        work();
        running_.fetch_sub(1, std::memory_order_acq_rel);
    }).detach();
}

// Opens a new load and returns its number. The flags are cleared before the checker starts;
// otherwise it could take the previous load's finished flag for this one. The text of the last
// successful load stays until another succeeds.
uint64_t RequestHandler::startLoad(LoadSlot& slot, CheckType kind) {
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        slot.finished = false;
        slot.loaded = false;
        generation = ++slot.generation;
    }
    checker()->start(kind);
    return generation;
}

// Does the attempts without the lock, so the GL thread can poll meanwhile. If the first post fails
// and the second succeeds, the third is not made.
void RequestHandler::runLoad(LoadSlot& slot, uint64_t generation, const std::string& url, const std::string& body) {
    std::string reply;
    bool loaded = false;
    for (int attempt = 0; attempt < ATTEMPTS && !loaded; ++attempt) loaded = post(url, body, reply);
    // If load 2 starts while load 1 is still running, the slot's number is 2; worker 1 compares it
    // with its own 1 and leaves the slot alone. The check and the writes share one lock, so no
    // newer load can slip in between.
    std::lock_guard<std::mutex> lock(mutex_);
    // A newer load of the same kind has started: this outcome is no one's any more.
    if (slot.generation != generation) return;
    if (loaded) {
        slot.text = std::move(reply);
        slot.loaded = true;
    }
    // Set after success and failure alike, because the checker waits for the end of the load and
    // loaded tells how it went.
    slot.finished = true;
}

// The caller is not told the outcome: after the last failed attempt the save is only logged.
void RequestHandler::runSave(const std::string& url, const std::string& body) {
    std::string reply;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
        if (post(url, body, reply)) return;
    QV_LOGW("social: a save to %s failed %d times; dropped", url.c_str(), ATTEMPTS);
}

void RequestHandler::loadData(const std::string& facebookId) {
    const uint64_t generation = startLoad(data_, CHECK_DATA);
    const std::string body = "game=" + UrlPath::escape(gameId_) + "&facebookid=" + UrlPath::escape(facebookId);
    // url(...) is evaluated here, before the thread starts, so a later init does not change the
    // address of a running request.
    startWorker([this, generation, url = url("loaddata.php"), body] { runLoad(data_, generation, url, body); });
}

void RequestHandler::saveData(const std::string& facebookId, const std::string& text) {
    saveSecureData(facebookId, text, text);
}

// The digest covers signedText while sentText travels in the body; saveData passes the same text
// for both. Each value is escaped on its own, so an & or = inside it cannot split the form fields.
void RequestHandler::saveSecureData(const std::string& facebookId, const std::string& signedText,
                                    const std::string& sentText) {
    const std::string body = "game=" + UrlPath::escape(gameId_) + "&facebookid=" + UrlPath::escape(facebookId) +
                             "&data=" + UrlPath::escape(sentText) +
                             "&verify=" + genVerifyString(facebookId, signedText);
    startWorker([this, url = url("savedata.php"), body] { runSave(url, body); });
}

void RequestHandler::loadScores(const std::string& idsJson) {
    const uint64_t generation = startLoad(scores_, CHECK_SCORES);
    // The list is JSON, whose quotes and brackets must be escaped in a form body.
    const std::string body = "game=" + UrlPath::escape(gameId_) + "&facebookids=" + UrlPath::escape(idsJson);
    startWorker([this, generation, url = url("loadscore.php"), body] { runLoad(scores_, generation, url, body); });
}

void RequestHandler::saveScores(const std::string& facebookId, const std::string& scoresJson) {
    const std::string body = "game=" + UrlPath::escape(gameId_) + "&facebookid=" + UrlPath::escape(facebookId) +
                             "&scores=" + UrlPath::escape(scoresJson) +
                             "&verify=" + genVerifyString(facebookId, scoresJson);
    startWorker([this, url = url("savescore.php"), body] { runSave(url, body); });
}

void RequestHandler::downloadPics(const std::vector<const User*>& users) {
    // The worker gets the addresses only; the paths are set on the GL thread when it reports.
    std::vector<std::string> urls;
    // Users are read here only, so the worker does not depend on how long they live. Null entries
    // are skipped.
    for (const User* user : users)
        if (user != nullptr) urls.push_back(user->getFacebookPicUrl());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        picsDownloaded_ = false;
    }
    checker()->start(CHECK_PICS);
    startWorker([this, urls, dir = picturesDir_] {
        PictureFiles files;
        for (const std::string& url : urls) {
            // The digest turns an address of any length into 32 characters without slashes. The
            // same address always gives the same name, so a picture already on disk is used
            // without a request.
            const std::string path = dir + md5(url);
            if (fileExist(path) || fetch(url, path)) files.emplace_back(url, path);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        // Appended rather than assigned, so files of an earlier worker that have not been
        // collected yet are kept. The flag is set even when no picture came, or the checker would
        // go on waiting.
        pictureFiles_.insert(pictureFiles_.end(), files.begin(), files.end());
        picsDownloaded_ = true;
    });
}

void RequestHandler::downloadStangerPics(const std::map<std::string, std::unique_ptr<Stranger>>& strangers) {
    // The ids are copied because the map and its strangers belong to the caller and may change
    // while the worker runs.
    std::vector<std::string> ids;
    for (const auto& [id, stranger] : strangers) ids.push_back(id);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        strangerPicsDownloaded_ = false;
    }
    // Each batch gets a new checker; one left from an earlier batch is stopped first, so that two
    // do not report.
    if (strangerChecker_ != nullptr) {
        strangerChecker_->stop();
        strangerChecker_->release();
    }
    strangerChecker_ = new StrangerResultChecker();
    strangerChecker_->start(CHECK_STRANGER_PICS);
    startWorker([this, ids, dir = strangerDir_, graph = socialGraph_] {
        PictureFiles files;
        for (const std::string& id : ids) {
            // An id comes from the social service's reply: escaped, it stays one path segment.
            const std::string url = graph + "/v2.1/" + UrlPath::escapeSegment(id) + "/picture?type=square";
            const std::string path = dir + md5(url);
            // Stored under the id, not the address, because onStrangersPicsDownloaded looks the
            // stranger up by id.
            if (fileExist(path) || fetch(url, path)) files.emplace_back(id, path);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        strangerFiles_.insert(strangerFiles_.end(), files.begin(), files.end());
        strangerPicsDownloaded_ = true;
    });
}

// This and the following getters take the lock because workers write these fields. Two calls in a
// row are two separate looks: a new load may start between them.
bool RequestHandler::isDataLoadFinished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return data_.finished;
}
bool RequestHandler::isScoresLoadFinished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scores_.finished;
}
bool RequestHandler::isDataLoaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return data_.loaded;
}
bool RequestHandler::isScoresLoaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scores_.loaded;
}
bool RequestHandler::isPicsDownloaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return picsDownloaded_;
}
bool RequestHandler::isStrangerPicsDownloaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return strangerPicsDownloaded_;
}
std::string RequestHandler::getLoadScoresResult() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scores_.text;
}
std::string RequestHandler::getLoadedData() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return data_.text;
}

void RequestHandler::onDataLoaded() {
    bool loaded = false;
    std::string text;
    {
        // The flag and the text are copied under one lock so that they belong together. The
        // listener runs after it is released: it may start another load, which locks the same
        // non-recursive mutex. When loaded is false, the text is not the reply of this load.
        std::lock_guard<std::mutex> lock(mutex_);
        loaded = data_.loaded;
        text = data_.text;
    }
    if (dataListener_) dataListener_(loaded, text);
}

void RequestHandler::onScoresLoaded() {
    // After a failed load UsersManager is not called, and its scores stay as they are.
    if (isScoresLoaded()) UsersManager::getInstance().onScoresLoaded();
}

void RequestHandler::onPicsDownloaded() {
    PictureFiles files;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap empties the shared list in one short step, so each file is handed over once and
        // the managers run without the lock.
        files.swap(pictureFiles_);
    }
    for (const auto& [url, path] : files) UsersManager::getInstance().setPicturePath(url, path);
    UsersManager::getInstance().onPicsDownloaded();
}

void RequestHandler::onStrangersPicsDownloaded() {
    PictureFiles files;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        files.swap(strangerFiles_);
    }
    for (const auto& [id, path] : files)
        if (Stranger* stranger = StrangersManager::getInstance().findStranger(id)) stranger->setStrangerPicPath(path);
    StrangersManager::getInstance().onPicsDownloaded();
    if (strangerChecker_ != nullptr) {
        // Released after this frame: it is the node whose update runs now.
        strangerChecker_->stop();
        strangerChecker_->autorelease();
        // Cleared so that neither the next batch nor the destructor releases this checker again.
        strangerChecker_ = nullptr;
    }
}

// Tests by opening the file for reading, so one that cannot be read counts as missing and is
// fetched again.
bool RequestHandler::fileExist(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

bool RequestHandler::post(const std::string& url, const std::string& body, std::string& reply) {
    // Loaded once into a local, so that the pointer tested is also the pointer used.
    if (SocialTransport* transport = transport_.load()) return transport->post(url, body, reply);
    return postRequest(url, body, reply);
}

bool RequestHandler::fetch(const std::string& url, const std::string& path) {
    if (SocialTransport* transport = transport_.load()) return transport->download(url, path);
    return download(url, path);
}

bool RequestHandler::postRequest(const std::string& url, const std::string& body, std::string& reply) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return false;
    // The same string serves every attempt; without this, the part received by a failed one would
    // stand before the next reply.
    reply.clear();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // POSTFIELDS makes the request a POST. libcurl keeps only the pointer, so body has to live
    // until curl_easy_perform returns.
    if (!body.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT);
    // There is no limit on the whole transfer. It is given up when the speed stays below 1 byte
    // per second for 20 seconds, so a slow but moving one may finish.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, LOW_SPEED_TIME);
    // Keeps libcurl from using signals for its timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return code == CURLE_OK;
}

bool RequestHandler::download(const std::string& url, const std::string& path) {
    // Written under another name in the same folder and renamed at the end, so fileExist does not
    // take a half-written picture for a finished one.
    const std::string temporary = path + ".temp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        std::fclose(file);
        std::remove(temporary.c_str());
        return false;
    }
    PictureSink sink{file, MAX_PICTURE_BYTES};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Refuses a picture whose announced size is over 2097152 bytes (2 MiB) before its data comes.
    // The server may announce no size, so writeFile counts the bytes as well.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_PICTURE_BYTES));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, LOW_SPEED_TIME);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A redirect may lead to http or https only, never to a file or another scheme.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Closing writes out the buffered bytes and can fail on a full disk, so its result counts. It
    // comes before the rename, which must place a complete file.
    const bool written = std::fclose(file) == 0;
    const bool placed = code == CURLE_OK && written && std::rename(temporary.c_str(), path.c_str()) == 0;
    // A failed transfer leaves no half file behind for the next attempt or the folder's owner.
    if (!placed) std::remove(temporary.c_str());
    return placed;
}

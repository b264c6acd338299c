/*
 * Runs the game's HTTP transfers off the GL thread and brings their results back to it. Form posts
 * go through one queue and one worker, so they are sent one after another, while each download and
 * upload gets a thread of its own. All of them end in addResponse, which queues the result until
 * handleResponsesInGLThread runs the callbacks, so that function has to be called regularly.
 * Requests and responses have separate locks. When transport_ is set, it takes over the transfers
 * instead, and no thread is started here.
 */
#include "net/RequestUtil.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "base/util/EventDef.h"
#include "base/util/md5.h"
#include "document/AccountSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonWriter.h"
#include "managers/ManagerDocs.h"
#include "net/CurlGlobal.h"

namespace {

// The result code when no transfer handle could be made.
constexpr int kNoHandle = 2;

// The options every transfer shares: http and https only (an address from a server reply never
// reaches a file or another scheme), time-outs, the low-speed abort and no signals. Redirects are
// not followed, and https certificates are verified as libcurl does by default (never turned off).
void setCommonOptions(CURL* curl, const RequestUtil::Timeouts& timeouts) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeouts.connect);
    // Together with the next option this ends a transfer that stays below 1 byte per second for
    // lowSpeedTime seconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, timeouts.lowSpeedTime);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeouts.total);
    // The transfers run on several threads, where libcurl's signal-based time-outs could interrupt
    // the wrong one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

// The MD5 of a file's bytes; empty when it cannot be read.
std::string fileMd5(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {};
    MD5 digest;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) digest.update(buffer, static_cast<uint32_t>(n));
    // fread returns 0 at the end of the file and on an error alike; without this check a partly
    // read file would yield a digest.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return {};
    return digest.finalize().hexdigest();
}

}  // namespace

RequestUtil* RequestUtil::getInstance() {
    // Never destroyed: the worker and detached transfer threads outlive static destruction.
    static RequestUtil* const instance = new RequestUtil();
    return instance;
}

// libcurl's global set-up has to come before the first handle, and no transfer thread can start
// before this constructor has finished.
RequestUtil::RequestUtil() { CurlGlobal::ensureInitialised(); }

void RequestUtil::init(const std::string& key) { signingKey_ = key; }

RequestUtil::Timeouts RequestUtil::getTimeouts() const {
    // Read at the start of each transfer, so new values apply to later transfers and not to
    // running ones.
    return Timeouts{totalTimeout_.load(), connectTimeout_.load(), lowSpeedTime_.load()};
}

void RequestUtil::setTimeouts(const Timeouts& timeouts) {
    totalTimeout_ = timeouts.total;
    connectTimeout_ = timeouts.connect;
    lowSpeedTime_ = timeouts.lowSpeedTime;
}

// ---- form posts (worker thread) ----

void RequestUtil::addNormalRequest(const std::string& url, const std::string& body, RequestCallback callback) {
    if (transport_ != nullptr) {
        transport_->post(url, body, std::move(callback));
        return;
    }
    // The worker starts with the first request, and only once however many follow.
    std::call_once(workerStarted_, [this] { std::thread(&RequestUtil::runThread, this).detach(); });
    {
        std::lock_guard<std::mutex> lock(requestMutex_);
        requests_.push_back(std::make_unique<RequestData>(url, body, std::move(callback)));
    }
    requestSignal_.notify_one();
}

void RequestUtil::runThread(RequestUtil* self) { self->run(); }

void RequestUtil::run() {
    std::unique_lock<std::mutex> lock(requestMutex_);
    for (;;) {
        // The condition covers wake-ups without cause and requests queued before the worker began
        // to wait, whose signal it missed.
        requestSignal_.wait(lock, [this] { return !requests_.empty(); });
        std::unique_ptr<RequestData> request = std::move(requests_.front());
        requests_.pop_front();
        // Released during the transfer, so that addNormalRequest never waits for the network.
        lock.unlock();
        postRequest(*request);
        // Destroyed before the lock is taken again, so the callback's captured state is not torn
        // down under it.
        request.reset();
        lock.lock();
    }
}

void RequestUtil::postRequest(const RequestData& request) {
    sendRequest(request.getReqUri(), request.getReqParam(), request.getCallback());
}

void RequestUtil::sendRequest(const std::string& url, const std::string& body, const RequestCallback& callback) {
    std::string reply;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        // Failing here still queues a response, so the caller's callback runs for this outcome
        // too.
        addResponse(kNoHandle, {}, callback);
        return;
    }
    const Timeouts timeouts = getTimeouts();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The explicit size lets the body contain zero bytes. libcurl does not copy the data given by
    // the next option, so body must stay alive until the transfer returns; the worker's request
    // object sees to that.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &RequestUtil::curl_write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    setCommonOptions(curl, timeouts);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    addResponse(static_cast<int>(code), std::move(reply), callback);
}

size_t RequestUtil::curl_write(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    // Any other count would make libcurl abort the transfer with a write error.
    return size * count;
}

// ---- downloads (a thread each) ----

void RequestUtil::addDownloadRequest(const std::string& url, const std::string& path, const std::string& md5,
                                     RequestCallback callback, std::size_t maxBytes) {
    if (transport_ != nullptr) {
        transport_->download(url, path, md5, maxBytes, std::move(callback));
        return;
    }
    // Captures copies, because the caller's strings may be gone before the thread reads them.
    std::thread([this, url, path, md5, maxBytes, callback = std::move(callback)] {
        downloadFile(url, path, md5, maxBytes, callback);
    }).detach();
}

namespace {

// The open temporary file of a download and what it may still take.
struct DownloadSink {
    std::FILE* file;
    std::size_t maxBytes;  // 0: no cap
    std::size_t written = 0;
};

}  // namespace

void RequestUtil::downloadFile(const std::string& url, const std::string& path, const std::string& md5,
                               std::size_t maxBytes, const RequestCallback& callback) {
    // Next to the target, hence in the same directory, so that the final rename can replace the
    // target in one step and nobody sees a half-written file.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        addResponse(kNoHandle, {}, callback);
        return;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        std::fclose(file);
        std::remove(temporary.c_str());
        addResponse(kNoHandle, {}, callback);
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    DownloadSink sink{file, maxBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &RequestUtil::write_file);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Stops a transfer whose announced length is above the cap before its body arrives; write_file
    // enforces the cap on the bytes themselves.
    if (maxBytes > 0) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    setCommonOptions(curl, getTimeouts());
    CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // The bytes reach the device before the file can replace the target.
    const bool written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    // Buffered data may fail to reach the disk only at flush or close, so that turns a good
    // transfer into a failed one. An earlier libcurl error keeps its own code.
    if (code == CURLE_OK && !(written && closed)) code = CURLE_WRITE_ERROR;

    // The code alone does not tell success: a wrong digest, an unreadable file or a failed rename
    // still reports 0, but without KEY_DOWNLOAD_SUCCESS. Callers have to look for that key.
    engine::JsonNode reply = engine::JsonNode::object();
    reply.add(KEY_DOWNLOAD_URL, engine::JsonNode::string(url));
    if (code == CURLE_OK) {
        const std::string actual = fileMd5(temporary);
        // An empty md5 skips the comparison, yet the file must still be readable. The texts are
        // compared exactly, letter case included.
        if ((!md5.empty() && md5 != actual) || actual.empty() || std::rename(temporary.c_str(), path.c_str()) != 0) {
            std::remove(temporary.c_str());
        } else {
            reply.add(KEY_DOWNLOAD_SUCCESS, engine::JsonNode::boolean(true));
            reply.add(KEY_DOWNLOAD_PATH, engine::JsonNode::string(path));
        }
    } else {
        // A partial file is of no use; the target keeps its old content either way.
        std::remove(temporary.c_str());
    }
    addResponse(static_cast<int>(code), engine::writeJson(reply), callback);
}

size_t RequestUtil::write_file(char* data, size_t size, size_t count, void* file) {
    DownloadSink* sink = static_cast<DownloadSink*>(file);
    // The check below subtracts without wrapping, as written never exceeds a cap that is set. With
    // a cap of 1000 and 900 written, a chunk of 100 is stored and one of 101 is refused whole.
    const size_t bytes = size * count;
    // Also for a server that announces no length: returning short aborts the transfer.
    if (sink->maxBytes > 0 && bytes > sink->maxBytes - sink->written) return 0;
    // On a full disk this is less than bytes, and returning it makes libcurl stop with a write
    // error.
    const size_t stored = std::fwrite(data, 1, bytes, sink->file);
    sink->written += stored;
    return stored;
}

// ---- uploads (a thread each) ----

void RequestUtil::addUploadRequest(const std::string& url, const std::string& filePath, RequestCallback callback) {
    if (transport_ != nullptr) {
        transport_->upload(url, filePath, std::move(callback));
        return;
    }
    // Read on the calling thread and copied along with the package name, so the upload thread
    // touches neither the saver nor the member.
    const int userId = saverOf<AccountSaver>()->getServerUserId();
    std::thread([this, url, filePath, packageName = packageName_, userId, callback = std::move(callback)] {
        uploadFile(url, filePath, packageName, userId, callback);
    }).detach();
}

// Takes over the file: it is deleted on every path, whether the upload succeeded or not, so
// another attempt needs a new file.
void RequestUtil::uploadFile(const std::string& url, const std::string& filePath, const std::string& packageName,
                             int userId, const RequestCallback& callback) {
    std::string reply;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        std::remove(filePath.c_str());
        addResponse(kNoHandle, {}, callback);
        return;
    }
    curl_mime* form = curl_mime_init(curl);
    const std::string userText = std::to_string(userId);
    // The values are references; the temporary string made from "2" lives as long as the array,
    // and curl_mime_data copies the bytes.
    const struct {
        const char* name;
        const std::string& value;
    } fields[] = {{"game", packageName}, {"function", "2"}, {"userid", userText}};
    for (const auto& field : fields) {
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, field.name);
        curl_mime_data(part, field.value.c_str(), field.value.size());
    }
    curl_mimepart* file = curl_mime_addpart(form);
    curl_mime_name(file, "file");
    // Also names the part after the file.
    CURLcode code = curl_mime_filedata(file, filePath.c_str());
    // When the file cannot be attached, nothing is sent and the error code goes to the callback.
    if (code == CURLE_OK) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
        // Without a write function libcurl would print the answer to standard output.
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &RequestUtil::upload_file);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        setCommonOptions(curl, getTimeouts());
        code = curl_easy_perform(curl);
    }
    curl_easy_cleanup(curl);
    // Freed only now because the handle uses the form throughout the transfer.
    curl_mime_free(form);
    std::remove(filePath.c_str());
    // The server's answer to an upload is not read.
    addResponse(static_cast<int>(code), {}, callback);
}

size_t RequestUtil::upload_file(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// ---- replies (GL thread) ----

void RequestUtil::addResponse(int code, std::string body, RequestCallback callback) {
    {
        std::lock_guard<std::mutex> lock(responseMutex_);
        responses_.push_back(std::make_unique<ResponseData>(code, std::move(body), std::move(callback)));
    }
    responseSignal_.notify_one();
}

// Drains the queue, including replies that arrive meanwhile. The lock covers only the removal, so
// a callback may start new requests and the transfer threads can go on adding responses.
void RequestUtil::handleResponsesInGLThread() {
    for (;;) {
        std::unique_ptr<ResponseData> response;
        {
            std::lock_guard<std::mutex> lock(responseMutex_);
            if (responses_.empty()) return;
            response = std::move(responses_.front());
            responses_.pop_front();
        }
        // Listeners hear of the failure before the request's own callback does; kNoHandle counts
        // as well.
        if (response->getErrorCode() != 0)
            engine::EventDispatcher::getInstance().dispatchCustom(EventDef::Netowrk_Error, nullptr);
        // An empty callback is allowed, and its response is simply dropped.
        if (response->getCallback()) response->getCallback()(response->getErrorCode(), response->getResult());
    }
}

// ---- signatures ----

std::string RequestUtil::getVerifyKey(const std::string& a, const std::string& b, int n) const {
    // The order of the parts belongs to the signature and differs between the overloads. For
    // package P, key K, a = 7, b = 9 and n = 3 this hashes "9#P#7#K#3".
    return md5(b + "#" + packageName_ + "#" + a + "#" + signingKey_ + "#" + std::to_string(n));
}

std::string RequestUtil::getVerifyKey(const std::string& a, const std::string& b) const {
    // With the same values this hashes "P#7#K#9". init must have set the key beforehand, or the
    // digest is built without it.
    return md5(packageName_ + "#" + a + "#" + signingKey_ + "#" + b);
}

#pragma once
// The one gateway to the game server. Form posts go out on one worker thread, strictly one after
// the other; each download and upload runs on a detached thread of its own. Every finished
// transfer lands on the reply queue, which the GL thread drains once per frame
// (handleResponsesInGLThread, driven by Updater), so callbacks only ever run on the GL thread.
// The two queues are the only state the threads share, each behind its own mutex.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "net/RequestCallback.h"
#include "net/RequestData.h"
#include "net/ResponseData.h"

// Where transfers go instead of libcurl and the worker threads (tests, fuzz targets). Each call
// runs on the caller's thread, which is the GL thread; the transport answers through the callback
// when it chooses, or never.
class RequestTransport {
public:
    virtual ~RequestTransport() = default;
    virtual void post(const std::string& url, const std::string& body, RequestCallback callback) = 0;
    virtual void download(const std::string& url, const std::string& path, const std::string& md5, std::size_t maxBytes,
                          RequestCallback callback) = 0;
    virtual void upload(const std::string& url, const std::string& filePath, RequestCallback callback) = 0;
};

class RequestUtil {
public:
    // Members of a download's reply body.
    static constexpr const char* KEY_DOWNLOAD_URL = "download_url";
    static constexpr const char* KEY_DOWNLOAD_SUCCESS = "download_success";
    static constexpr const char* KEY_DOWNLOAD_PATH = "download_path";

    // Seconds. A transfer slower than 1 byte per second for lowSpeedTime is aborted.
    struct Timeouts {
        long total = 15;
        long connect = 8;
        long lowSpeedTime = 20;
    };

    // Built on first use and never destroyed: transfer threads may still queue their reply while
    // the process exits. The worker starts with the first form post that reaches the network.
    static RequestUtil* getInstance();

    // Not owned; every later request goes to it instead of the network. Null restores the network.
    void setTransport(RequestTransport* transport) { transport_ = transport; }

    // Stores the request-signing key (start-up, before any signed request).
    void init(const std::string& key);
    const std::string& getPackageName() const { return packageName_; }
    void setPackageName(const std::string& name) { packageName_ = name; }

    // Queues a form post and returns at once.
    void addNormalRequest(const std::string& url, const std::string& body, RequestCallback callback);
    // Downloads url to path through path + ".tmp"; the file replaces path only when md5 is empty
    // or equals the MD5 of what arrived. The reply body is the download object (KEY_DOWNLOAD_*).
    // A transfer that grows past maxBytes (0: no cap) is aborted as a write error.
    void addDownloadRequest(const std::string& url, const std::string& path, const std::string& md5,
                            RequestCallback callback, std::size_t maxBytes = 0);
    // Posts the file as a multipart form (game, function "2", userid of document 0, file) and
    // deletes it afterwards, whatever the outcome. The reply body is always empty.
    void addUploadRequest(const std::string& url, const std::string& filePath, RequestCallback callback);

    // GL thread, once per frame: every queued reply to its callback, oldest first, each failed
    // transfer preceded by the Netowrk_Error event. Replies queued meanwhile go out in the same call.
    void handleResponsesInGLThread();

    // md5 of b#package#a#key#n.
    std::string getVerifyKey(const std::string& a, const std::string& b, int n) const;
    // md5 of package#a#key#b.
    std::string getVerifyKey(const std::string& a, const std::string& b) const;

    Timeouts getTimeouts() const;
    // Tests shorten them to meet a slow server quickly.
    void setTimeouts(const Timeouts& timeouts);

private:
    RequestUtil();

    static void runThread(RequestUtil* self);
    void run();
    void postRequest(const RequestData& request);
    void sendRequest(const std::string& url, const std::string& body, const RequestCallback& callback);
    void downloadFile(const std::string& url, const std::string& path, const std::string& md5, std::size_t maxBytes,
                      const RequestCallback& callback);
    void uploadFile(const std::string& url, const std::string& filePath, const std::string& packageName, int userId,
                    const RequestCallback& callback);
    void addResponse(int code, std::string body, RequestCallback callback);

    static size_t curl_write(char* data, size_t size, size_t count, void* body);
    static size_t write_file(char* data, size_t size, size_t count, void* file);
    static size_t upload_file(char* data, size_t size, size_t count, void* body);

    std::atomic<long> totalTimeout_{15};
    std::atomic<long> connectTimeout_{8};
    std::atomic<long> lowSpeedTime_{20};
    std::string packageName_ = "com.maplorix.quorvanti";
    std::string signingKey_;
    RequestTransport* transport_ = nullptr;
    std::once_flag workerStarted_;

    std::deque<std::unique_ptr<RequestData>> requests_;
    std::mutex requestMutex_;
    std::condition_variable requestSignal_;

    std::deque<std::unique_ptr<ResponseData>> responses_;
    std::mutex responseMutex_;
    std::condition_variable responseSignal_;
};

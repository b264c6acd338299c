#pragma once
// A request transport that keeps every request it is given, unanswered, until the test answers
// it: no network, no threads. Installed on the request layer while it lives.

#include <cstddef>
#include <string>
#include <vector>

#include "net/RequestUtil.h"

namespace test_support {

class RecordingTransport : public RequestTransport {
public:
    enum class Kind { Post, Download, Upload };

    struct Request {
        Kind kind;
        std::string url;
        std::string body;  // the form of a post
        std::string path;  // the target of a download, the file of an upload
        std::string md5;
        std::size_t maxBytes = 0;
        RequestCallback callback;
    };

    RecordingTransport() { RequestUtil::getInstance()->setTransport(this); }
    ~RecordingTransport() override { RequestUtil::getInstance()->setTransport(nullptr); }
    RecordingTransport(const RecordingTransport&) = delete;
    RecordingTransport& operator=(const RecordingTransport&) = delete;

    void post(const std::string& url, const std::string& body, RequestCallback callback) override {
        requests.push_back({Kind::Post, url, body, {}, {}, 0, std::move(callback)});
    }
    void download(const std::string& url, const std::string& path, const std::string& md5, std::size_t maxBytes,
                  RequestCallback callback) override {
        requests.push_back({Kind::Download, url, {}, path, md5, maxBytes, std::move(callback)});
    }
    void upload(const std::string& url, const std::string& filePath, RequestCallback callback) override {
        requests.push_back({Kind::Upload, url, {}, filePath, {}, 0, std::move(callback)});
    }

    // Takes the oldest request out and calls its callback with the answer; false when none waits.
    bool answerOldest(int code, const std::string& body) {
        if (requests.empty()) return false;
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        if (request.callback) request.callback(code, body);
        return true;
    }

    std::vector<Request> requests;
};

}  // namespace test_support

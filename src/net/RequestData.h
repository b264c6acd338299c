/*
 * Carries the address, form body and callback of one post from RequestUtil's queue to its worker;
 * nothing changes them after construction, so the worker reads them without holding the queue's
 * lock.
 */
#pragma once
// One queued form post, owned by the request queue until the worker has posted it.

#include <cstdint>
#include <string>

#include "net/RequestCallback.h"

class RequestData {
public:
    static constexpr int32_t REQUEST_TYPE_NORMAL = 0;
    static constexpr int32_t REQUEST_TYPE_DOWNLOAD = 1;
    static constexpr int32_t REQUEST_TYPE_UPLOAD = 2;

    RequestData(std::string uri, std::string params, RequestCallback callback)
        : reqUri_(std::move(uri)), reqParam_(std::move(params)), callback_(std::move(callback)) {}
    virtual ~RequestData() = default;

    // The getters return references into this object, which must therefore outlive the transfer
    // that uses them.
    const std::string& getReqUri() const { return reqUri_; }
    const std::string& getReqParam() const { return reqParam_; }
    const RequestCallback& getCallback() const { return callback_; }
    int32_t getRequestType() const { return requestType_; }

private:
    std::string reqUri_;
    std::string filePath_;
    std::string fileMd5_;
    std::string reqParam_;
    int32_t requestType_ = REQUEST_TYPE_NORMAL;
    RequestCallback callback_;
};

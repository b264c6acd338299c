#pragma once
// One finished transfer, owned by the reply queue until the GL thread has run its callback.

#include <cstdint>
#include <string>

#include "net/RequestCallback.h"

class ResponseData {
public:
    ResponseData(int32_t errorCode, std::string result, RequestCallback callback)
        : errorCode_(errorCode), result_(std::move(result)), callback_(std::move(callback)) {}

    int32_t getErrorCode() const { return errorCode_; }
    const std::string& getResult() const { return result_; }
    const RequestCallback& getCallback() const { return callback_; }

private:
    int32_t errorCode_;
    std::string result_;
    RequestCallback callback_;
};

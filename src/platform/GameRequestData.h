#pragma once
// One game request of the social network: something a friend sent or asked for, about an object.

#include <string>

class GameRequestData {
public:
    static constexpr const char* ACTION_SEND = "send";
    static constexpr const char* ACTION_ASKFOR = "askfor";

    GameRequestData(std::string requestId, std::string objectId, std::string actionType, std::string fromId)
        : requestId_(std::move(requestId)),
          objectId_(std::move(objectId)),
          actionType_(std::move(actionType)),
          fromId_(std::move(fromId)) {}

    const std::string& getRequestId() const { return requestId_; }
    const std::string& getObjectId() const { return objectId_; }
    const std::string& getActionType() const { return actionType_; }
    const std::string& getFromId() const { return fromId_; }

private:
    std::string requestId_;
    std::string objectId_;
    std::string actionType_;
    std::string fromId_;
};

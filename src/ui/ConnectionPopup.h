#pragma once
// The waiting popup shown while a server request runs: a walking dog and a waiting text whose
// dots cycle. It sends the request once it has opened, waits for the named custom event (or the
// network-error event), keeps the back key off while it is on screen and reports the outcome
// exactly once, no earlier than its minimum time after it was made and than its arming, so that
// the report may close it. After a failure a tap anywhere closes it.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/PopupBase.h"

namespace engine {
class EventCustom;
class Scale9Sprite;
}  // namespace engine
class LabelEx;
class SkeletonAnimationExt;

class ConnectionPopup : public PopupBase {
public:
    using ResponseCallback = std::function<void(bool success)>;
    using RequestCallback = std::function<void()>;
    static constexpr float REQUEST_DELAY = 0.5f;
    static constexpr float DOT_INTERVAL = 0.5f;

    // Auto-released, or null.
    static ConnectionPopup* create(const std::string& eventName, int textId, int64_t minimumMillis);
    ConnectionPopup(std::string eventName, int textId, int64_t minimumMillis);
    ~ConnectionPopup() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual ResponseCallback getResponseCallback() const { return responseCallback_; }
    virtual void setResponseCallback(ResponseCallback callback) { responseCallback_ = std::move(callback); }
    virtual RequestCallback getRequestCallback() const { return requestCallback_; }
    virtual void setRequestCallback(RequestCallback callback) { requestCallback_ = std::move(callback); }

    // The named reply: a null payload is a failure.
    void onLoaded(engine::EventCustom* event);
    void onNetworkError();
    void stopLoading();

    bool isEnded() const { return ended_; }
    bool isFailed() const { return failed_; }
    int getDots() const { return dots_; }
    LabelEx* getLabel() const { return label_; }
    SkeletonAnimationExt* getDog() const { return dog_; }

private:
    void showDots();

    LabelEx* label_ = nullptr;
    SkeletonAnimationExt* dog_ = nullptr;
    engine::Scale9Sprite* panel_ = nullptr;
    bool failed_ = false;
    bool ended_ = false;
    bool reported_ = false;
    int dots_ = 0;
    int shownDots_ = -1;
    // Monotonic clock: a device clock set back must not hold the report forever.
    uint64_t startTime_ = 0;
    int64_t minimumMillis_ = 0;
    int textId_ = 0;
    std::string eventName_;
    ResponseCallback responseCallback_;
    RequestCallback requestCallback_;
};

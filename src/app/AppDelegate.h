#pragma once
// The game's application: the engine's four entries. Launch sizes the view to the design,
// registers the layers' services, starts the loading chain and enters the cover scene; the
// background and foreground entries pause and resume the frame loop and the sound, re-sync the
// server time after a long absence and announce the return.

#include <cstdint>

#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
public:
    // Longer than this in the background makes the server time stale.
    static constexpr int64_t STALE_SECONDS = 60;

    AppDelegate();
    ~AppDelegate() override;

    void onGLContextAttributes() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    int64_t getBackgroundTime() const { return backgroundTime_; }

private:
    int64_t backgroundTime_ = 0;
};

#pragma once
// The host's toolkit showcase, run with --demo: one 1280 x 720 screen with a header and a tab bar
// over three pages (engine drawing, the generated package, the game's widgets). Synthetic touches
// drive it: a drag scrolls the picture grid, a tap presses a button, and without a fixed page taps
// on the tab bar move through the pages.

#include "ShowcasePages.h"
#include "engine/core/Application.h"

namespace host {

struct ShowcaseSettings {
    // Seconds until the showcase ends the application (negative: never).
    float lifetimeSeconds = 8.0f;
    // 1 to 3 shows that page throughout; 0 starts on the first and moves on every few seconds.
    int page = 0;
};

class ShowcaseApplication final : public engine::Application {
public:
    // Seconds each page shows while the pages take turns.
    static constexpr float kPageSeconds = 2.5f;
    static constexpr int kPageCount = 3;

    explicit ShowcaseApplication(ShowcaseSettings settings = {}) : settings_(settings) {}

    void onGLContextAttributes() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    const ShowcaseCounters& counters() const { return counters_; }
    // The page on show, 1 to 3 (0 before the launch).
    int shownPage() const { return shownPage_; }

private:
    ShowcaseSettings settings_;
    ShowcaseCounters counters_;
    int shownPage_ = 0;
};

}  // namespace host

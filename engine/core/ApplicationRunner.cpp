/*
 * Launches an application once, then paces Director frames with a clock and a sleeper that the
 * caller may replace.
 */
#include "engine/core/ApplicationRunner.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleepSeconds(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

ApplicationRunner::ApplicationRunner(Application& application, Clock clock, Sleeper sleeper)
    : application_(application),
      clock_(clock ? std::move(clock) : Clock(steadySeconds)),
      sleeper_(sleeper ? std::move(sleeper) : Sleeper(sleepSeconds)) {}

bool ApplicationRunner::launch(const Size& windowPixels) {
    if (launched_) {
        QV_LOGW("the application was launched already");
        return false;
    }
    // Set before the entries run, so a refused launch cannot be tried again on the same runner.
    launched_ = true;
    Director::getInstance()->setWindowSize(windowPixels);
    application_.onGLContextAttributes();
    if (!application_.onLaunch()) {
        QV_LOGE("the application refused to launch");
        return false;
    }
    return true;
}

long ApplicationRunner::run(long maxFrames) {
    Director* director = Director::getInstance();
    long frames = 0;
    const double start = clock_();
    double last = start;
    while ((maxFrames < 0 || frames < maxFrames) && !director->hasEnded()) {
        const double frameStart = clock_();
        // Measured from frame start to frame start, so it includes the sleep; the first frame gets
        // a step near zero.
        const double dt = frameStart - last;
        last = frameStart;
        director->mainLoop(static_cast<float>(dt));
        if (frameEnd_) frameEnd_();
        ++frames;
        // Covers the frame-end callback too. With an interval of 0.016 s and 0.004 s spent, the
        // sleeper gets 0.012; an overrun gives a negative value, which the default sleeper ignores
        // but a replacement must accept.
        const double spent = clock_() - frameStart;
        sleeper_(director->getAnimationInterval() - spent);
    }
    const double elapsed = clock_() - start;
    fps_ = elapsed > 0.0 ? static_cast<double>(frames) / elapsed : 0.0;
    return frames;
}

void ApplicationRunner::enterBackground() {
    // Repeated notifications reach the application once; enterForeground likewise does nothing
    // without an earlier enterBackground.
    if (background_) return;
    background_ = true;
    application_.onEnterBackground();
}

void ApplicationRunner::enterForeground() {
    if (!background_) return;
    background_ = false;
    application_.onEnterForeground();
}

}  // namespace engine

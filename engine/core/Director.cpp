/*
 * Owns the scheduler, action manager and renderer, and advances them and the running scene by one
 * frame per mainLoop call. Scene changes and the end are only recorded when requested and take
 * effect at the start of a later mainLoop, so a scene is not torn down in the middle of its own
 * callbacks. One reference is held for the pending scene and one for the running scene. Window and
 * design size together determine the scale and visible area, which are recomputed when either is
 * set.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// A plain pointer: it stays reachable until destroyInstance, also during static destruction.
Director* g_director = nullptr;

}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

void Director::destroyInstance() {
    if (!g_director) return;
    // Runs while g_director is still set, so exit code that calls getInstance finds this object
    // instead of creating another.
    g_director->teardown();
    delete g_director;
    g_director = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      renderer_(std::make_unique<NullRenderer>()) {}

Director::~Director() = default;

void Director::teardown() {
    if (Scene* next = nextScene_) {
        nextScene_ = nullptr;
        // A pending scene was never entered, so it is released without onExit or cleanup.
        next->release();
    }
    if (Scene* running = runningScene_) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
        runningScene_ = nullptr;
        running->release();
    }
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    // Releases may autorelease more objects; drain until the pool stays empty (bounded).
    for (int round = 0; round < 8 && AutoreleasePool::instance().size() > 0; ++round) {
        AutoreleasePool::instance().drain();
    }
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // A null argument installs the NullRenderer, so mainLoop can use renderer_ without a check.
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        QV_LOGE("Director::runWithScene without a scene");
        return;
    }
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        QV_LOGE("Director::replaceScene without a scene");
        return;
    }
    if (scene == nextScene_) return;
    // Retained before the earlier request is dropped, in case releasing that scene also releases
    // the last other reference to this one.
    scene->retain();
    if (Scene* previous = nextScene_) {
        nextScene_ = nullptr;
        previous->release();
    }
    nextScene_ = scene;
}

void Director::end() { endRequested_ = true; }

void Director::applyPendingScene() {
    Scene* next = nextScene_;
    if (!next) return;
    // Cleared before any scene callback runs, so a request made during onExit or onEnter is kept
    // for the next frame.
    nextScene_ = nullptr;
    if (next == runningScene_) {  // replaced by itself: nothing changes
        // Gives back the reference from replaceScene; the one held for the running scene remains.
        next->release();
        return;
    }
    if (Scene* old = runningScene_) {
        runningScene_ = nullptr;
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    runningScene_ = next;  // the reference taken by replaceScene
    next->onEnter();
    // A scene switch requested during onEnter waits for the following frame.
    if (runningScene_ == next && next->isRunning()) next->onEnterTransitionFinished();
}

void Director::finishEnd() {
    endRequested_ = false;
    // Stays set, so startAnimation has no effect from here on and further mainLoop calls only
    // drain the pool, unless end is requested again.
    ended_ = true;
    animating_ = false;
    if (Scene* next = nextScene_) {
        nextScene_ = nullptr;
        next->release();
    }
    if (Scene* running = runningScene_) {
        runningScene_ = nullptr;
        if (running->isRunning()) running->onExit();
        running->cleanup();
        running->release();
    }
    AutoreleasePool::instance().drain();
}

void Director::setWindowSize(const Size& pixels) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f)) {
        QV_LOGE("Director::setWindowSize: invalid size %.1f x %.1f", pixels.width, pixels.height);
        return;
    }
    windowSize_ = pixels;
    // Until a design size is set it follows the window, which gives a scale of 1 and shows the
    // whole area.
    if (!designSet_) designSize_ = pixels;
    updateVisibleArea();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.0f) || !(height > 0.0f) || !std::isfinite(width) || !std::isfinite(height)) {
        QV_LOGE("Director::setDesignResolutionSize: invalid size %.1f x %.1f", width, height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    designSet_ = true;
    updateVisibleArea();
}

void Director::updateVisibleArea() {
    const float rx = windowSize_.width / designSize_.width;
    const float ry = windowSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::NoBorder:
            // Fills the window and crops the rest. A 1000 x 500 window on a 500 x 500 design has
            // ratios 2 and 1, so the scale is 2, the visible size 500 x 250 and its origin (0,
            // 125).
            scaleX_ = scaleY_ = std::max(rx, ry);
            break;
        case ResolutionPolicy::ShowAll:
            // The same sizes give a scale of 1 here: the whole design is visible and part of the
            // window's width stays uncovered.
            scaleX_ = scaleY_ = std::min(rx, ry);
            break;
        case ResolutionPolicy::ExactFit:
            scaleX_ = rx;
            scaleY_ = ry;
            break;
    }
    if (policy_ == ResolutionPolicy::NoBorder) {
        // Written as design size times a ratio, so that a window of the design's own shape shows
        // exactly the design size.
        visibleSize_ = Size(designSize_.width * (rx / scaleX_), designSize_.height * (ry / scaleY_));
    } else {
        visibleSize_ = designSize_;
    }
    visibleOrigin_ =
        Vec2((designSize_.width - visibleSize_.width) * 0.5f, (designSize_.height - visibleSize_.height) * 0.5f);
}

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        QV_LOGE("Director::setAnimationInterval: invalid interval");
        return;
    }
    animationInterval_ = seconds;
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    if (!ended_) animating_ = true;
}

void Director::mainLoop(float dt) {
    if (endRequested_) {
        finishEnd();
        return;
    }
    if (!animating_) {
        // While paused no time passes and nothing is drawn, but autoreleased objects must still be
        // freed or they would pile up.
        AutoreleasePool::instance().drain();
        return;
    }
    // An unusable time step becomes zero; the frame is still updated and drawn.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    deltaTime_ = dt;

    // Comes first so that updating and drawing in this frame deal with the same scene.
    applyPendingScene();
    scheduler_->update(dt);
    // The scheduler gets the raw dt, while actions get it scaled: 0.1 s at scale 0.5 is 0.05 s.
    // The scale is read after the scheduler's update, so a change made there applies to actions in
    // this frame.
    actionManager_->update(dt * scheduler_->getTimeScale());
    AutoreleasePool::instance().drain();

    renderer_->beginFrame();
    if (runningScene_) runningScene_->visit(*renderer_, AffineTransform::identity(), 0);
    renderer_->endFrame();
    ++totalFrames_;
}

}  // namespace engine

#pragma once
// The frame loop's owner: the running scene, the scheduler, the action manager, the renderer and
// the window metrics. There is no loop of its own: whoever drives the frames (the host on a real
// clock, a test with chosen times) calls mainLoop(dt).
//
// mainLoop(dt): a pending scene change (or the end) takes effect; then the scheduler (next-frame
// queue, updates, timers), the actions, the autorelease pool, and the visit of the running scene.
// While animation is stopped a frame does nothing but drain the autorelease pool.

#include <cstdint>
#include <memory>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
    // One uniform scale, the larger of the two ratios: the design area covers the window and the
    // overflow is cut off; the visible part is centred.
    NoBorder,
    // One uniform scale, the smaller ratio: the whole design area shows, with bars.
    ShowAll,
    // Each axis scaled on its own to fill the window.
    ExactFit,
};

class Director {
public:
    static Director* getInstance();
    // Tears the Director down: the scenes exit and are released, every callback and action is
    // dropped, the autorelease pool is drained. The next getInstance() makes a fresh one.
    static void destroyInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    Renderer& getRenderer() const { return *renderer_; }
    // Null restores the NullRenderer.
    void setRenderer(std::unique_ptr<Renderer> renderer);

    // ---- scenes ----
    // The first scene; with a scene already running, the same as replaceScene.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame: the old scene exits and is cleaned up and
    // released, the new one enters. Asking twice in one frame keeps the last scene.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }
    // Asks for the end of the application: at the next frame the scene exits and is released and
    // no more frames run.
    void end();
    bool isEndRequested() const { return endRequested_; }
    bool hasEnded() const { return ended_; }

    // ---- window and design resolution ----
    // The window's size in pixels. Before a design resolution is set, the design size follows it.
    void setWindowSize(const Size& pixels);
    const Size& getWindowSize() const { return windowSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Window pixels per design unit on each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the design area that the window shows, in design units.
    const Size& getVisibleSize() const { return visibleSize_; }
    const Vec2& getVisibleOrigin() const { return visibleOrigin_; }
    // The design size (the size the running scene is laid out for).
    const Size& getWinSize() const { return designSize_; }

    // ---- frames ----
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return animating_; }
    void mainLoop(float dt);
    uint64_t getTotalFrames() const { return totalFrames_; }
    // The dt of the last frame that ran, before time scaling.
    float getDeltaTime() const { return deltaTime_; }
    // Whether a renderer that can show frame statistics should show them (off by default).
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

private:
    Director();
    ~Director();
    void applyPendingScene();
    void finishEnd();
    void updateVisibleArea();
    void teardown();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<Renderer> renderer_;

    Scene* runningScene_ = nullptr;  // retained
    Scene* nextScene_ = nullptr;     // retained
    bool endRequested_ = false;
    bool ended_ = false;

    Size windowSize_{1280.0f, 720.0f};
    Size designSize_{1280.0f, 720.0f};
    bool designSet_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Size visibleSize_{1280.0f, 720.0f};
    Vec2 visibleOrigin_;

    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0.0f;
    bool displayStats_ = false;
};

}  // namespace engine

/*
 * Tests the director: how a window and a design size give the visible area, when scene changes
 * take effect, and in which order a frame does its work. Scene requests and end() are only noted
 * when called and carried out by the next mainLoop, so the tests look at the state both before and
 * after that step. Scenes and nodes write to a log owned by the fixture, and comparing the whole
 * log checks order as well as presence. Stopping the animation halts updates, visits and the frame
 * count together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Director;
using engine::Node;
using engine::ResolutionPolicy;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using test_support::EngineTest;

struct ResolutionCase {
    Size window;
    Size design;
    ResolutionPolicy policy;
    Size visible;
    Vec2 origin;
};

// NoBorder uses the larger of the two scales, so the window is filled and the design may be cut.
// For 2048 x 1536 with a 1280 x 720 design the scales are 1.6 and 2.133; the larger leaves 2048 /
// 2.133 = 960 units visible, and the origin moves in by (1280 - 960) / 2 = 160.
TEST_F(EngineTest, DesignResolutionGivesVisibleSizeAndOrigin) {
    const ResolutionCase cases[] = {
        // The scaled design sizes of the 1280 x 720 design: nothing is cut off.
        {{2560, 1440}, {1280, 720}, ResolutionPolicy::NoBorder, {1280, 720}, {0, 0}},
        {{2048, 1536}, {1280, 960}, ResolutionPolicy::NoBorder, {1280, 960}, {0, 0}},
        {{2960, 1440}, {1480, 720}, ResolutionPolicy::NoBorder, {1480, 720}, {0, 0}},
        // The plain design on a 4:3 window: no-border cuts the sides.
        {{2048, 1536}, {1280, 720}, ResolutionPolicy::NoBorder, {960, 720}, {160, 0}},
        {{2048, 1536}, {1280, 720}, ResolutionPolicy::ShowAll, {1280, 720}, {0, 0}},
        {{2048, 1536}, {1280, 720}, ResolutionPolicy::ExactFit, {1280, 720}, {0, 0}},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " design " << c.design.width);
        // Each case starts from a new director, so no window or design size carries over from the
        // one before.
        Director::destroyInstance();
        director()->setWindowSize(c.window);
        director()->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().width, c.visible.width);
        EXPECT_FLOAT_EQ(director()->getVisibleSize().height, c.visible.height);
        EXPECT_FLOAT_EQ(director()->getVisibleOrigin().x, c.origin.x);
        EXPECT_FLOAT_EQ(director()->getVisibleOrigin().y, c.origin.y);
        EXPECT_EQ(director()->getWinSize(), c.design);
        // A scene takes the visible size when it is created, so this must come after the
        // resolution is set.
        EXPECT_EQ(Scene::create()->getContentSize(), c.visible);
    }
    // Invalid sizes are refused and change nothing.
    director()->setDesignResolutionSize(0, 720, ResolutionPolicy::NoBorder);
    director()->setWindowSize(Size(-1, 5));
    // The size from the last case is still in force.
    EXPECT_EQ(director()->getWinSize(), Size(1280, 720));
}

// Records what happens to it into a log owned by the test.
class RecordingScene : public Scene {
public:
    explicit RecordingScene(std::string id, std::vector<std::string>* log) : id_(std::move(id)), log_(log) {}
    static RecordingScene* make(const std::string& id, std::vector<std::string>* log) {
        return engine::createAutoreleased<RecordingScene>(id, log);
    }
    // The hooks log after the base class has done its part, so an entry means that step is
    // complete for the scene and its children.
    void onEnter() override {
        Scene::onEnter();
        log_->push_back("enter " + id_);
    }
    void onEnterTransitionFinished() override {
        Scene::onEnterTransitionFinished();
        log_->push_back("finished " + id_);
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back("exit " + id_);
    }
    // Writes to the log while being destroyed, so the log has to outlive the last reference to the
    // scene.
    ~RecordingScene() override { log_->push_back("destroyed " + id_); }

private:
    std::string id_;
    std::vector<std::string>* log_;
};

class DirectorSceneTest : public EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(DirectorSceneTest, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    auto* first = RecordingScene::make("first", &log);
    director()->runWithScene(first);
    // runWithScene only queues the scene; it is entered at the start of the next frame.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    director()->mainLoop(0.016f);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "finished first"}));

    // The caller still sets the new scene up in the frame it asked.
    auto* second = RecordingScene::make("second", &log);
    director()->replaceScene(second);
    second->addChild(Node::create(), 0, 42);
    EXPECT_EQ(director()->getRunningScene(), first);
    log.clear();
    director()->mainLoop(0.016f);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_TRUE(second->getChildByTag(42)->isRunning());
    // The old scene is gone before the new one enters. Its creation reference went with the first
    // frame's drain, so the director's was the last, and the swap itself destroys it.
    EXPECT_EQ(log, (std::vector<std::string>{"exit first", "destroyed first", "enter second", "finished second"}));
}

TEST_F(DirectorSceneTest, ReplacingTwiceInOneFrameEntersOnlyTheLast) {
    runScene();
    auto* a = RecordingScene::make("a", &log);
    auto* b = RecordingScene::make("b", &log);
    director()->replaceScene(a);
    director()->replaceScene(b);
    // Asking again for the scene that is already queued must change nothing; it is entered once.
    director()->replaceScene(b);
    director()->mainLoop(0.016f);
    EXPECT_EQ(director()->getRunningScene(), b);
    // a never entered; it goes with the frame's autorelease pool.
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "finished b", "destroyed a"}));
}

TEST_F(DirectorSceneTest, EndReleasesTheSceneAndStopsTheFrames) {
    auto* scene = RecordingScene::make("s", &log);
    director()->runWithScene(scene);
    director()->mainLoop(0.016f);
    int updates = 0;
    scene->schedule([&updates](float) { ++updates; }, "count");
    director()->end();
    EXPECT_TRUE(director()->isEndRequested());
    // This frame performs the end and does no ordinary work, so the timer set just before never
    // fires.
    director()->mainLoop(0.016f);
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(log.back(), "destroyed s");
    // Starting the animation must not revive a director that has ended; the update count stays at
    // zero.
    director()->startAnimation();
    director()->mainLoop(0.016f);
    EXPECT_EQ(updates, 0);
}

// Draws by submitting one command, and records the frame's steps.
class StepRecorder : public Node {
public:
    explicit StepRecorder(std::vector<std::string>* log) : log_(log) {}
    // Leaves an autoreleased node behind in each update, which gives the drain between update and
    // draw something to remove.
    void update(float) override {
        log_->push_back("update");
        Node::create();  // autoreleased garbage, gone before the visit
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, uint32_t) override {
        command_.modelView = transform;
        renderer.submit(command_);
        // An undrained pool changes the logged text, so a wrong order of drain and visit fails the
        // log comparison.
        log_->push_back(engine::AutoreleasePool::instance().size() == 0 ? "draw" : "draw with a full pool");
    }

private:
    std::vector<std::string>* log_;
    engine::RenderCommand command_;
};

TEST_F(DirectorSceneTest, FrameRunsSchedulerActionsPoolThenVisit) {
    Scene* scene = runScene();
    auto* recorder = engine::createAutoreleased<StepRecorder>(&log);
    scene->addChild(recorder);
    recorder->scheduleUpdate();
    recorder->schedule([this](float) { log.push_back("timer"); }, "t");
    Director::getInstance()->getScheduler()->performInNextFrame([this] { log.push_back("next frame"); });
    recorder->runAction(engine::CallFunc::create([this] { log.push_back("action"); }));
    director()->mainLoop(0.016f);
    // The callbacks are registered in a different order from the one expected here, so the result
    // reflects the frame's own sequence and not the order of the calls.
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "update", "timer", "action", "draw"}));
    // The cast is unchecked and holds only while the test director runs with a NullRenderer.
    auto& renderer = static_cast<engine::NullRenderer&>(director()->getRenderer());
    EXPECT_EQ(renderer.submittedThisFrame(), 1u);
}

TEST_F(DirectorSceneTest, StoppedAnimationRunsNoUpdatesActionsOrVisits) {
    Scene* scene = runScene();
    auto* recorder = engine::createAutoreleased<StepRecorder>(&log);
    scene->addChild(recorder);
    recorder->scheduleUpdate();
    director()->stopAnimation();
    const auto framesBefore = director()->getTotalFrames();
    director()->mainLoop(0.016f);
    director()->mainLoop(0.016f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director()->getTotalFrames(), framesBefore);
    director()->startAnimation();
    director()->mainLoop(0.016f);
    // Only one update follows the restart: frames skipped while stopped are not made up.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "draw"}));
}

TEST_F(EngineTest, AnimationIntervalKeepsValidValues) {
    director()->setAnimationInterval(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    // A zero interval is ignored and the previous value stays.
    director()->setAnimationInterval(0.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
}

}  // namespace

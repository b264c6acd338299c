/*
 * Drives an application through the runner without a window or real time. The recording
 * application logs its callbacks, and the runner's clock is a plain number that moves only when
 * the runner sleeps, so frame counts and deltas are repeatable. A launch has to succeed before
 * frames are run. The last test is separate from the runner and checks how language codes are read
 * from an override or from the environment.
 */
#include "engine/core/Application.h"
#include "engine/core/ApplicationRunner.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

class RecordingApp : public engine::Application {
public:
    std::vector<std::string> calls;
    bool acceptLaunch = true;
    float endAfter = -1.0f;  // seconds after launch; negative: never

    void onGLContextAttributes() override {
        calls.push_back("attributes");
        engine::GLContextAttributes a;
        a.redBits = a.greenBits = a.blueBits = a.alphaBits = 8;
        a.depthBits = 24;
        a.stencilBits = 8;
        setGLContextAttributes(a);
    }
    bool onLaunch() override {
        calls.push_back("launch");
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // The timer belongs to the scene, so it counts only once the director steps that scene's
        // frames.
        if (endAfter >= 0.0f) {
            scene->scheduleOnce([](float) { engine::Director::getInstance()->end(); }, endAfter, "end");
        }
        return acceptLaunch;
    }
    // The runner only reports the change; it is this call to stopAnimation that makes the director
    // skip its frames.
    void onEnterBackground() override {
        calls.push_back("background");
        engine::Director::getInstance()->stopAnimation();
    }
    void onEnterForeground() override {
        calls.push_back("foreground");
        engine::Director::getInstance()->startAnimation();
    }
};

class RunnerTest : public test_support::EngineTest {
protected:
    double now = 100.0;
    RecordingApp app;
    // Built from the clock and the application, so it is declared after both. Sleeping advances
    // the clock by the time asked for, and a wait of zero or less leaves it alone.
    engine::ApplicationRunner runner{app, [this] { return now; },
                                     [this](double s) {
                                         if (s > 0) now += s;
                                     }};
};

TEST_F(RunnerTest, LaunchCallsTheEntriesInOrderAndRunsFramesOnTheClock) {
    EXPECT_EQ(engine::Application::getInstance(), &app);
    ASSERT_TRUE(runner.launch(engine::Size(2560, 1440)));
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attributes", "launch"}));
    EXPECT_EQ(engine::Application::getGLContextAttributes().stencilBits, 8);
    EXPECT_EQ(director()->getWindowSize(), engine::Size(2560, 1440));
    EXPECT_FALSE(runner.launch(engine::Size(10, 10)));  // once only

    EXPECT_EQ(runner.run(30), 30);
    EXPECT_EQ(director()->getTotalFrames(), 30u);
    // Nothing but the runner's sleeps moves the clock, so the delta is exactly the wait between
    // two frames.
    EXPECT_NEAR(director()->getDeltaTime(), 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(runner.framesPerSecond(), 60.0, 0.5);
    EXPECT_EQ(runner.run(0), 0);
}

TEST_F(RunnerTest, TheFrameEndFollowsEveryFrame) {
    ASSERT_TRUE(runner.launch(engine::Size(1280, 720)));
    std::vector<uint64_t> endedAfter;
    // The total read here already includes the frame just run, which is why the first value is 1
    // and not 0.
    runner.setFrameEnd([&] { endedAfter.push_back(director()->getTotalFrames()); });
    EXPECT_EQ(runner.run(3), 3);
    EXPECT_EQ(endedAfter, (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(RunnerTest, RunsUntilTheApplicationEnds) {
    app.endAfter = 0.1f;
    ASSERT_TRUE(runner.launch(engine::Size(1280, 720)));
    // A negative count runs until the director ends. At 60 frames a second 0.1 s is about 6
    // frames; the upper bound leaves room for the frame that enters the scene and for rounding.
    const long frames = runner.run(-1);
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 9);
    EXPECT_TRUE(director()->hasEnded());
}

TEST_F(RunnerTest, BackgroundAndForegroundReachTheApplicationOncePerChange) {
    ASSERT_TRUE(runner.launch(engine::Size(1280, 720)));
    runner.run(2);
    runner.enterBackground();
    runner.enterBackground();
    runner.run(5);  // the application stopped its frames
    EXPECT_EQ(director()->getTotalFrames(), 2u);
    runner.enterForeground();
    runner.enterForeground();
    runner.run(1);
    EXPECT_EQ(director()->getTotalFrames(), 3u);
    // Each change was sent twice but is logged once, so the runner must remember its state and
    // drop repeats.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attributes", "launch", "background", "foreground"}));
}

TEST_F(RunnerTest, ARefusedLaunchIsReported) {
    app.acceptLaunch = false;
    EXPECT_FALSE(runner.launch(engine::Size(1280, 720)));
}

}  // namespace

#include "engine/core/ApplicationLanguage.h"

#include <cstdlib>

namespace {

TEST(DeviceLanguage, ComesFromTheOverrideOrTheEnvironment) {
    struct Case {
        const char* code;
        engine::DeviceLanguage language;
    };
    const Case cases[] = {
        {"en", engine::DeviceLanguage::English}, {"zh_TW", engine::DeviceLanguage::Chinese},
        {"FR", engine::DeviceLanguage::French},  {"ja-JP", engine::DeviceLanguage::Japanese},
        {"ko", engine::DeviceLanguage::Korean},  {"pt_BR", engine::DeviceLanguage::Other},
        {"", engine::DeviceLanguage::Other},
    };
    // Letter case and the region are ignored, after either an underscore or a hyphen; a language
    // outside the list gives Other.
    for (const Case& c : cases) EXPECT_EQ(engine::languageFromCode(c.code), c.language) << c.code;

    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "C", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // C names no language, so LANG decides, and de_DE.UTF-8 is cut down to de.
    EXPECT_EQ(engine::getDeviceLanguageCode(), "de");
    EXPECT_EQ(engine::getDeviceLanguage(), engine::DeviceLanguage::German);
    engine::setDeviceLanguageCode("ru_RU");
    // The override wins although LANG still says German.
    EXPECT_EQ(engine::getDeviceLanguage(), engine::DeviceLanguage::Russian);
    engine::setDeviceLanguageCode("");
    ::setenv("LANG", "POSIX", 1);
    // POSIX names no language either, so the code falls back to en.
    EXPECT_EQ(engine::getDeviceLanguageCode(), "en");
}

}  // namespace

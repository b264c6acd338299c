#include "host/HostOptions.h"
#include "host/ShowcaseApplication.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/ApplicationRunner.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(HostOptions, ParsesEveryOptionAndRejectsBadOnes) {
    std::string error;
    auto o = host::parseHostOptions({"--frames", "120", "--package", "pkg", "--writable", "/tmp/w", "--window",
                                     "2560x1440", "--language", "fr", "--page", "3"},
                                    &error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->packageDir, "pkg");
    EXPECT_EQ(o->writableDir, "/tmp/w");
    EXPECT_EQ(o->windowWidth, 2560);
    EXPECT_EQ(o->windowHeight, 1440);
    EXPECT_EQ(o->language, "fr");
    EXPECT_EQ(o->page, 3);
    auto defaults = host::parseHostOptions({}, &error);
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(defaults->frames, -1);
    EXPECT_EQ(defaults->page, 0);

    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "-1"},   {"--frames", "12x"}, {"--package"},
        {"--window", "100"}, {"--window", "0x10"}, {"--language"},      {"--nope"},
        {"--page"},          {"--page", "0"},      {"--page", "4"},
    };
    for (const auto& args : bad) {
        error.clear();
        EXPECT_FALSE(host::parseHostOptions(args, &error).has_value()) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// Runs the showcase headless on the generated package with a fake clock of 60 frames a second.
struct ShowcaseRun {
    long frames = 0;
    bool ended = false;
    int presses = 0;
    int shownPage = 0;
    float gridScrolled = 0.0f;
    int languagePicked = -1;
    int effects = 0;
    std::string music;
};

ShowcaseRun runShowcase(host::ShowcaseSettings settings) {
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
    ShowcaseRun result;
    {
        host::ShowcaseApplication showcase(settings);
        double now = 0.0;
        engine::ApplicationRunner runner(
            showcase, [&] { return now; },
            [&](double s) {
                if (s > 0) now += s;
            });
        EXPECT_TRUE(runner.launch(engine::Size(1280, 720)));
        result.frames = runner.run(2000);
        result.ended = engine::Director::getInstance()->hasEnded();
        result.presses = showcase.counters().buttonPresses;
        result.shownPage = showcase.shownPage();
        result.gridScrolled = showcase.counters().gridScrolled;
        result.languagePicked = showcase.counters().languagePicked;
        result.effects = audio.countCalls("playEffect");
        result.music = audio.musicPath();
        engine::Director::destroyInstance();
    }
    engine::AutoreleasePool::instance().drain();
    engine::EventDispatcher::getInstance().removeAllListeners();
    engine::FileUtils::getInstance().reset();
    return result;
}

TEST(ShowcaseApplication, OnTheToolkitPageSyntheticTapsPressTheLiveButtonOncePickAComboEntryAndItEnds) {
    const ShowcaseRun run = runShowcase({1.0f, 3});
    EXPECT_LT(run.frames, 2000);  // it ended itself after about a second
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.shownPage, 3);
    EXPECT_EQ(run.presses, 1);
    EXPECT_EQ(run.languagePicked, 3);  // the tapped entry of the open list
    EXPECT_EQ(run.effects, 1);
    EXPECT_EQ(run.music, "sounds/bgm_normal.mp3");
}

TEST(ShowcaseApplication, TapsOnTheTabBarTurnThePagesAndTheDragScrollsTheGridOnlyWhileItShows) {
    // Pages turn at 2.5 s and 5 s: the grid shows in between, the toolkit page after.
    const ShowcaseRun turning = runShowcase({6.0f, 0});
    EXPECT_TRUE(turning.ended);
    EXPECT_EQ(turning.shownPage, 3);
    EXPECT_EQ(turning.presses, 1);
    EXPECT_GT(turning.gridScrolled, 100.0f);

    // On the first page the grid stays hidden, so the finger never reaches it.
    const ShowcaseRun fixed = runShowcase({3.0f, 1});
    EXPECT_EQ(fixed.shownPage, 1);
    EXPECT_EQ(fixed.presses, 0);
    EXPECT_EQ(fixed.gridScrolled, 0.0f);
}

}  // namespace

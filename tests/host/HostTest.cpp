#include "host/DemoApplication.h"
#include "host/HostOptions.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/ApplicationRunner.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(HostOptions, ParsesEveryOptionAndRejectsBadOnes) {
  std::string error;
  auto o = host::parseHostOptions({"--frames", "120", "--package", "pkg", "--writable", "/tmp/w", "--window", "2560x1440",
                                   "--language", "fr"},
                                  &error);
  ASSERT_TRUE(o.has_value()) << error;
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->packageDir, "pkg");
  EXPECT_EQ(o->writableDir, "/tmp/w");
  EXPECT_EQ(o->windowWidth, 2560);
  EXPECT_EQ(o->windowHeight, 1440);
  EXPECT_EQ(o->language, "fr");
  auto defaults = host::parseHostOptions({}, &error);
  ASSERT_TRUE(defaults.has_value());
  EXPECT_EQ(defaults->frames, -1);

  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-1"}, {"--frames", "12x"}, {"--package"}, {"--window", "100"},
      {"--window", "0x10"}, {"--language"}, {"--nope"},
  };
  for (const auto& args : bad) {
    error.clear();
    EXPECT_FALSE(host::parseHostOptions(args, &error).has_value()) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(DemoApplication, RunsPressesItsButtonThroughASyntheticTapAndEnds) {
  engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
  {
    host::DemoApplication demo(1.0f);
    double now = 0.0;
    engine::ApplicationRunner runner(demo, [&] { return now; }, [&](double s) {
      if (s > 0) now += s;
    });
    ASSERT_TRUE(runner.launch(engine::Size(1280, 720)));
    const long frames = runner.run(600);
    EXPECT_LT(frames, 600);  // it ended itself after about a second
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    EXPECT_EQ(demo.buttonPresses(), 1);
    EXPECT_EQ(audio.countCalls("playEffect"), 1);
    EXPECT_EQ(audio.musicPath(), "sounds/bgm_normal.mp3");
    engine::Director::destroyInstance();
  }
  engine::AutoreleasePool::instance().drain();
  engine::EventDispatcher::getInstance().removeAllListeners();
}

}  // namespace

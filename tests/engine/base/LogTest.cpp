/*
 * Collects log lines through a replacement sink to check level filtering and formatting. The sink
 * and the level are global, so TearDown resets both.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CapturedLog : ::testing::Test {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    void SetUp() override {
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        engine::setLogSink([this](engine::LogLevel l, const std::string& t) { lines.emplace_back(l, t); });
    }
    void TearDown() override {
        engine::setLogSink({});
        engine::setLogLevel(engine::LogLevel::Info);
    }
};

TEST_F(CapturedLog, DropsMessagesBelowTheLevelAndFormatsLongOnes) {
    engine::setLogLevel(engine::LogLevel::Warn);
    QV_LOGI("hidden %d", 1);
    QV_LOGW("shown %d", 2);
    // Long enough to show that formatted text is not cut short.
    std::string longText(2000, 'x');
    QV_LOGE("%s!", longText.c_str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Warn);
    EXPECT_EQ(lines[0].second, "shown 2");
    EXPECT_EQ(lines[1].second, longText + "!");
}

}  // namespace

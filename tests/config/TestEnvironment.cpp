// Every test of this executable writes into a fresh temporary directory, never the user's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/FileUtils.h"

namespace {

class TemporaryWritableDirectory : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/qv_config_test_XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        engine::FileUtils::getInstance().setWritablePath(dir);
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TemporaryWritableDirectory);

}  // namespace

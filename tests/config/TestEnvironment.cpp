// Every test of this executable writes into a fresh temporary directory, never the user's own.

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

class TemporaryWritableDirectory : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<test_support::TempDir>();
        ASSERT_FALSE(dir_->path().empty());
        engine::FileUtils::getInstance().setWritablePath(dir_->path());
    }
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<test_support::TempDir> dir_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TemporaryWritableDirectory);

}  // namespace

#pragma once
// The checked-in test data under tests/fixtures.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace test_support {

// The whole text of a fixture file (path relative to tests/fixtures); a missing file fails the test.
inline std::string fixtureText(const std::string& relativePath) {
    const std::string path = std::string(QV_FIXTURES_DIR) + "/" + relativePath;
    EXPECT_TRUE(exists(path)) << path;
    return readRaw(path);
}

}  // namespace test_support

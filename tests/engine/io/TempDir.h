#pragma once
// Older include path and namespace of tests/support/TempDir.h, kept for tests not yet moved over.

#include "tests/support/TempDir.h"

namespace testing_io = test_support;

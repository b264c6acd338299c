#pragma once
// One off-screen context shared by the tests of this executable.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/GLContext.h"

namespace test_support {

using namespace engine;

inline GLContext* sharedContext() {
    static std::unique_ptr<GLContext> context = GLContext::createOffscreen(128, 128);
    if (context) context->makeCurrent();
    return context.get();
}

// A machine without an off-screen context fails these tests, unless QV_SKIP_GL=1 says it may.
#define QV_REQUIRE_GL()                                                              \
    do {                                                                             \
        if (!::test_support::sharedContext()) {                                      \
            const char* allow = std::getenv("QV_SKIP_GL");                           \
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context"; \
            FAIL() << "no off-screen GL context";                                    \
        }                                                                            \
    } while (0)

}  // namespace test_support

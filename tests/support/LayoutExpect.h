#pragma once
// The draw tests' use of the layout check: every problem of the running scene is a test failure,
// printed as the play-through prints it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/LayoutCheck.h"

namespace test_support {

// Checks what the running scene shows now, under the picture's name.
inline void expectCleanLayout(const std::string& picture) {
    const std::vector<LayoutProblem> problems = LayoutCheck::checkRunningScene();
    std::printf("layout check: %s: %zu problems\n", picture.c_str(), problems.size());
    for (const LayoutProblem& problem : problems) ADD_FAILURE() << picture << ": " << problem.describe();
}

}  // namespace test_support

#pragma once
// Runs the registered benchmarks under the project's command-line rules: --help adds the
// benchmark library's own options to the usage, --version prints the version, and an option the
// library does not know prints the usage and gives exit status 2.

#include <functional>

namespace cli {

// The exit status. afterRun (when given) is called once the benchmarks have run, and only then.
int runBenchmarks(int argc, char** argv, const std::function<void()>& afterRun = {});

}  // namespace cli

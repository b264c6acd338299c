#pragma once
// Runs the registered benchmarks under the project's command-line rules: --help adds the
// benchmark library's own options to the usage, --version prints the version, and an option the
// library does not know prints the usage and gives exit status 2.

#include <functional>

namespace cli {

// The exit status. run (when given) runs the benchmarks in place of the library's plain
// RunSpecifiedBenchmarks, once the command line has been accepted, and only then.
int runBenchmarks(int argc, char** argv, const std::function<void()>& run = {});

}  // namespace cli

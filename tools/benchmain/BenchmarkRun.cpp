/*
 * Wraps the benchmark library's start, run and shutdown in the project's command-line rules. The
 * help and version options are answered first, then the library takes its own options out of argv,
 * and whatever remains is refused before a benchmark runs.
 */
#include "tools/benchmain/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "tools/cli/CommandLine.h"

namespace cli {
namespace {

std::string programName(const char* argv0) {
    const std::string path = argv0 ? argv0 : "benchmark";
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int runBenchmarks(int argc, char** argv, const std::function<void()>& run) {
    const std::string name = programName(argc > 0 ? argv[0] : nullptr);
    const std::string usage = "usage: " + name + " [--benchmark_filter=REGEX] [other --benchmark_ options]\n";
    const std::vector<std::string> args = arguments(argc, argv);
    // Handled ahead of answerHelpOrVersion, which would print the usage without the library's
    // options.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage.c_str(), stdout);
            benchmark::PrintDefaultHelp();
            return 0;
        }
    }
    if (std::optional<int> status = answerHelpOrVersion(args, name, usage)) return *status;
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows, so argv[1] is the first unknown one.
    if (argc > 1) {
        return usageError(name, "unknown argument " + std::string(argv[1]), usage);
    }
    if (run) {
        run();
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace cli

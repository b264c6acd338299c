// bench_startup: starts qv_host afresh a number of times, each in a new writable directory, and
// prints how long it took to its first drawn cover frame (the GL work finished, no screenshot
// written), phase by phase: wall time, and the CPU time that a loaded machine does not stretch.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/cli/CommandLine.h"

// POSIX leaves the declaration of environ to the program. runHost hands it to posix_spawn, so the
// host inherits this tool's environment, including an LP_NUM_THREADS set on the command line.
extern char** environ;

namespace {

const char* const kUsage =
    "usage: qv_bench_startup [--runs N] [--host FILE] [--package DIR] [--jvm]\n"
    "  --runs N       cold starts to time (default 5); the figures are their medians\n"
    "  --host FILE    the host to start (default: this build's qv_host)\n"
    "  --package DIR  the application package (default: this build's)\n"
    "  --jvm          start the host's Java VM device too (default: --no-jvm)\n"
    "Run it pinned to one core with Mesa's software GL on one thread:\n"
    "  LP_NUM_THREADS=1 taskset -c 2 qv_bench_startup\n";

// The zero point of the steady clock is arbitrary, so only the difference of two readings means
// something. parseRun subtracts such a reading from one that the host printed, so both must come
// from the same clock.
double monotonicMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Phase {
    std::string name;
    double wallMs = 0;
    double cpuMs = 0;
};

struct Run {
    double beforeMainMs = 0;     // spawn to main, wall
    double beforeMainCpuMs = 0;  // CPU before main
    std::vector<Phase> phases;
    // Both totals count from the spawn: parseRun adds the time before main to the figures that the
    // host prints.
    double totalMs = 0;
    double totalCpuMs = 0;
};

// The host's output up to its exit; nullopt (reason printed) when it did not start or failed.
std::optional<std::string> runHost(const std::vector<std::string>& args, double& spawnedAt) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Standard error is discarded, so the text that is parsed, or shown after a failure, holds
    // standard output alone.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The pointers lead into the strings of args, which must stay unchanged until the spawn. The
    // null pointer ends the list, as posix_spawn requires.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Read directly before the spawn, so that creating the process counts as part of the start-up.
    spawnedAt = monotonicMs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end: while it stays open, the read loop below would
    // never see the end of the output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "qv_bench_startup: cannot start %s\n", argv[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // The pipe is drained before waitpid. In the other order, a host that fills the pipe would
    // block on writing while this process waits for it to exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "qv_bench_startup: the host failed (%s %d):\n%s",
                     WIFEXITED(status) ? "exit status" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status), text.c_str());
        return std::nullopt;
    }
    return text;
}

// The host's phase lines (see host/StartupPhases); nullopt when they are missing.
std::optional<Run> parseRun(const std::string& text, double spawnedAt) {
    Run run;
    bool began = false, total = false;
    size_t at = 0;
    while (at < text.size()) {
        // A last line without a newline is still parsed: end becomes the text's size, and at then
        // passes it and ends the loop.
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        double a = 0, b = 0;
        // %63s leaves room for the terminating zero and stops at white space, so a phase name has
        // to be a single word.
        char name[64];
        if (std::sscanf(line.c_str(), "qv_host: start-up began at %lf ms, %lf ms of CPU before main", &a, &b) == 2) {
            // Turns the host's clock reading into a duration: spawned at 1000.0 and begun at
            // 1012.5 gives 12.5 ms.
            run.beforeMainMs = a - spawnedAt;
            run.beforeMainCpuMs = b;
            began = true;
        } else if (std::sscanf(line.c_str(), "qv_host: start-up phase %63s %lf ms, cpu %lf ms", name, &a, &b) == 3) {
            run.phases.push_back({name, a, b});
        } else if (std::sscanf(line.c_str(), "qv_host: start-up total %lf ms, cpu %lf ms", &a, &b) == 2) {
            // Uses the times before main, so the "began" line has to come before the total. With
            // 12.5 ms before main, a printed total of 80 becomes 92.5.
            run.totalMs = run.beforeMainMs + a;
            run.totalCpuMs = run.beforeMainCpuMs + b;
            total = true;
        }
    }
    if (!began || !total || run.phases.empty()) return std::nullopt;
    return run;
}

// Takes a copy, since sorting reorders it. The list must not be empty; main guarantees that with
// at least one run. Of 1, 2, 3 and 10 the median is (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* const name = "qv_bench_startup";
    const std::vector<std::string> args = cli::arguments(argc, argv);
    // Answered before the options are read, so --help wins even beside a bad option.
    if (std::optional<int> status = cli::answerHelpOrVersion(args, name, kUsage)) return *status;
    long runs = 5;
    std::string host = QV_HOST_BINARY;
    std::string package = QV_PACKAGE_DIR;
    bool jvm = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but stands last matches no branch below and ends as
        // "incomplete".
        const bool hasValue = i + 1 < args.size();
        if (arg == "--runs" && hasValue) {
            char* end = nullptr;
            runs = std::strtol(args[++i].c_str(), &end, 10);
            // An empty value converts to 0 and is refused by the range; "5x" is refused because
            // end stops at the x.
            if (*end != '\0' || runs < 1 || runs > 1000) return cli::usageError(name, "--runs needs 1 to 1000", kUsage);
        } else if (arg == "--host" && hasValue) {
            host = args[++i];
        } else if (arg == "--package" && hasValue) {
            package = args[++i];
        } else if (arg == "--jvm") {
            jvm = true;
        } else {
            return cli::usageError(name, "unknown or incomplete option " + arg, kUsage);
        }
    }

    // The process id keeps the directories of two benchmarks running at once apart.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("qv_bench_startup." + std::to_string(getpid()));
    std::vector<Run> measured;
    for (long r = 0; r < runs; ++r) {
        const std::filesystem::path writable = scratch / std::to_string(r);
        std::filesystem::create_directories(writable);
        double spawnedAt = 0;
        const std::optional<std::string> text =
            runHost({host, jvm ? "--jvm" : "--no-jvm", "--fixed-step", "--phases", "--frames", "1", "--package",
                     package, "--writable", writable.string()},
                    spawnedAt);
        std::optional<Run> run = text ? parseRun(*text, spawnedAt) : std::nullopt;
        if (text && !run)
            std::fprintf(stderr, "qv_bench_startup: the host printed no start-up phases:\n%s", text->c_str());
        // One failed run ends the whole benchmark, so the medians cover exactly the requested
        // number of runs.
        if (!run) {
            std::filesystem::remove_all(scratch);
            return 1;
        }
        std::printf("run %ld: %.1f ms to the first drawn frame, %.1f ms of CPU\n", r + 1, run->totalMs,
                    run->totalCpuMs);
        measured.push_back(std::move(*run));
    }
    std::filesystem::remove_all(scratch);

    std::printf("\nmedians of %ld cold starts%s      wall ms    cpu ms\n", runs, jvm ? " (with the JVM)" : "");
    // Each figure gets its own median, so the phase rows need not add up to the total row.
    auto row = [&](const char* label, auto wall, auto cpu) {
        std::vector<double> w, c;
        for (const Run& run : measured) {
            w.push_back(wall(run));
            c.push_back(cpu(run));
        }
        std::printf("  %-34s %9.1f %9.1f\n", label, median(w), median(c));
    };
    row(
        "process start to main", [](const Run& r) { return r.beforeMainMs; },
        [](const Run& r) { return r.beforeMainCpuMs; });
    // Phases are matched by position and named after the first run. A run with fewer phases counts
    // as 0 for those it lacks.
    for (size_t p = 0; p < measured.front().phases.size(); ++p) {
        const std::string label = measured.front().phases[p].name;
        row(
            label.c_str(), [p](const Run& r) { return p < r.phases.size() ? r.phases[p].wallMs : 0.0; },
            [p](const Run& r) { return p < r.phases.size() ? r.phases[p].cpuMs : 0.0; });
    }
    row(
        "to the first drawn frame", [](const Run& r) { return r.totalMs; }, [](const Run& r) { return r.totalCpuMs; });
    return 0;
}

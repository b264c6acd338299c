/*
 * Splits the start-up into back-to-back phases: end() charges the wall and CPU time since the last
 * mark to a name and moves the mark, so no time falls between two phases. report() prints these
 * differences and their sums; time after the last end() is not in it.
 */
#include "StartupPhases.h"

#include <time.h>

#include <cstdio>

namespace host {
namespace {

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000000 ns give 2500.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

StartupPhases::StartupPhases()
    : began_(Clock::now()), last_(began_), cpuBeforeMs_(processCpuMs()), lastCpuMs_(cpuBeforeMs_) {}

void StartupPhases::end(std::string name) {
    // Both clocks are read first, so the cost of storing this phase counts towards the next.
    const Clock::time_point now = Clock::now();
    const double cpu = processCpuMs();
    phases_.push_back(
        {std::move(name), std::chrono::duration<double, std::milli>(now - last_).count(), cpu - lastCpuMs_});
    last_ = now;
    lastCpuMs_ = cpu;
}

std::string StartupPhases::report() const {
    char line[160];
    // The CPU time spent before main (loading and linking the libraries, static constructors).
    std::snprintf(line, sizeof line, "qv_host: start-up began at %.3f ms, %.3f ms of CPU before main\n",
                  std::chrono::duration<double, std::milli>(began_.time_since_epoch()).count(), cpuBeforeMs_);
    std::string text = line;
    double wall = 0, cpu = 0;
    for (const Phase& p : phases_) {
        std::snprintf(line, sizeof line, "qv_host: start-up phase %s %.3f ms, cpu %.3f ms\n", p.name.c_str(), p.wallMs,
                      p.cpuMs);
        text += line;
        wall += p.wallMs;
        cpu += p.cpuMs;
    }
    std::snprintf(line, sizeof line, "qv_host: start-up total %.3f ms, cpu %.3f ms\n", wall, cpu);
    return text + line;
}

}  // namespace host

#pragma once
// The host's start-up, timed phase by phase: wall time on the monotonic clock
// (std::chrono::steady_clock, CLOCK_MONOTONIC on Linux, so that a process that started the host
// can line its own clock up with the phases) and the CPU time of the whole process, which a
// loaded machine does not stretch.

#include <chrono>
#include <string>
#include <vector>

namespace host {

class StartupPhases {
public:
    using Clock = std::chrono::steady_clock;

    // The first phase begins now.
    StartupPhases();

    // Ends the running phase under this name; the next one begins.
    void end(std::string name);
    // One line each: when the start-up began (ms on the monotonic clock), every phase, the total.
    std::string report() const;

private:
    struct Phase {
        std::string name;
        double wallMs;
        double cpuMs;
    };
    Clock::time_point began_;
    Clock::time_point last_;
    double cpuBeforeMs_;  // spent before the first phase
    double lastCpuMs_;
    std::vector<Phase> phases_;
};

}  // namespace host

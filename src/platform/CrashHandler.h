#pragma once
// The crash handler: on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
// SIGSYS) it writes a short report into a directory chosen at installation: the signal, its
// code, the faulting address (or the sender of a sent signal), the return addresses of the crashing thread and the
// process's memory map (to resolve them offline). The handler itself uses only async-signal-safe calls (open, write,
// close, clock_gettime, getpid, sigaction, raise); the unwinder is loaded at installation, so taking the backtrace
// needs no allocation at the crash.
//
// Afterwards the previous handlers come back and the signal is delivered again, so the process
// still dies of it (or a sanitizer or debugger sees it).

#include <string>

class CrashHandler {
public:
    CrashHandler() = delete;

    // Installs the handler once; later calls change nothing. Reports are named
    // "crash-<unix seconds>-<pid>.txt" in the directory. True when this call installed it.
    static bool install(const std::string& directory);
    static bool isInstalled();

    static constexpr const char* REPORT_PREFIX = "crash-";
};

#include "platform/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "engine/base/Log.h"

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr int kMaxFrames = 64;
constexpr size_t kPathCapacity = 4096;

// Everything the handler needs is set up before it can run.
char g_directory[kPathCapacity];
struct sigaction g_previous[kSignalCount];
std::atomic<bool> g_installed{false};
volatile sig_atomic_t g_handling = 0;
alignas(16) char g_alternateStack[64 * 1024];

// ---- async-signal-safe text building ----

struct Buffer {
    char data[kPathCapacity];
    size_t length = 0;

    void append(const char* text) {
        while (*text != '\0' && length + 1 < sizeof data) data[length++] = *text++;
        data[length] = '\0';
    }
    void appendUnsigned(uint64_t value, unsigned base) {
        char digits[24];
        int count = 0;
        do {
            const unsigned digit = static_cast<unsigned>(value % base);
            digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            value /= base;
        } while (value != 0);
        while (count > 0 && length + 1 < sizeof data) data[length++] = digits[--count];
        data[length] = '\0';
    }
    void appendDecimal(int64_t value) {
        if (value < 0) {
            append("-");
            appendUnsigned(static_cast<uint64_t>(-(value + 1)) + 1, 10);
        } else {
            appendUnsigned(static_cast<uint64_t>(value), 10);
        }
    }
    void appendHex(uintptr_t value) {
        append("0x");
        appendUnsigned(value, 16);
    }
};

void writeAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written <= 0) return;
        data += written;
        length -= static_cast<size_t>(written);
    }
}

void writeLine(int fd, Buffer& line) {
    line.append("\n");
    writeAll(fd, line.data, line.length);
    line.length = 0;
    line.data[0] = '\0';
}

const char* signalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        case SIGTRAP:
            return "SIGTRAP";
        case SIGSYS:
            return "SIGSYS";
        default:
            return "signal";
    }
}

void copyMemoryMap(int fd) {
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) return;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(maps, chunk, sizeof chunk)) > 0) writeAll(fd, chunk, static_cast<size_t>(got));
    ::close(maps);
}

void writeReport(int signal, const siginfo_t* info) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Buffer path;
    path.append(g_directory);
    path.append(CrashHandler::REPORT_PREFIX);
    path.appendDecimal(now.tv_sec);
    path.append("-");
    path.appendDecimal(::getpid());
    path.append(".txt");
    const int fd = ::open(path.data, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;

    Buffer line;
    line.append("crash report");
    writeLine(fd, line);
    line.append("signal ");
    line.appendDecimal(signal);
    line.append(" ");
    line.append(signalName(signal));
    writeLine(fd, line);
    line.append("code ");
    line.appendDecimal(info != nullptr ? info->si_code : 0);
    writeLine(fd, line);
    if (info != nullptr && info->si_code <= 0) {
        // Sent (kill, raise, abort): there is no faulting address, but a sender.
        line.append("sent by pid ");
        line.appendDecimal(info->si_pid);
    } else {
        line.append("address ");
        line.appendHex(reinterpret_cast<uintptr_t>(info != nullptr ? info->si_addr : nullptr));
    }
    writeLine(fd, line);
    line.append("time ");
    line.appendDecimal(now.tv_sec);
    writeLine(fd, line);

    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    line.append("backtrace ");
    line.appendDecimal(count);
    writeLine(fd, line);
    for (int i = 0; i < count; ++i) {
        line.append("#");
        line.appendDecimal(i);
        line.append(" ");
        line.appendHex(reinterpret_cast<uintptr_t>(frames[i]));
        writeLine(fd, line);
    }
    line.append("memory map");
    writeLine(fd, line);
    copyMemoryMap(fd);
    ::close(fd);
}

void onFatalSignal(int signal, siginfo_t* info, void*) {
    if (g_handling == 0) {
        g_handling = 1;
        writeReport(signal, info);
    }
    // The previous handlers take over; a signal that was sent (abort, kill) is sent again, a fault
    // repeats when the instruction runs again.
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

}  // namespace

bool CrashHandler::install(const std::string& directory) {
    static std::mutex installing;
    std::lock_guard<std::mutex> lock(installing);
    if (g_installed.load()) return false;
    std::string folder = directory;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (folder.size() + 64 >= kPathCapacity) {
        QV_LOGE("crash handler: the directory path is too long; not installed");
        return false;
    }
    std::memcpy(g_directory, folder.c_str(), folder.size() + 1);

    // Loads the unwinder now: its first use may allocate, which a signal handler must not.
    void* warmUp[2];
    ::backtrace(warmUp, 2);

    stack_t alternate{};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof g_alternateStack;
    if (::sigaltstack(&alternate, nullptr) != 0)
        QV_LOGW("crash handler: no alternate stack; a stack overflow is not reported");

    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &action, &g_previous[i]);
    g_installed.store(true);
    QV_LOGI("crash handler installed; reports go to %s", folder.c_str());
    return true;
}

bool CrashHandler::isInstalled() { return g_installed.load(); }

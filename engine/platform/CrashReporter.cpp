/*
 * Writes a last line and a backtrace when a fatal signal arrives. SetLogFile opens the descriptor
 * ahead of time, and EnableExceptionHandler points the signals at OnFatalSignal, which builds its
 * text in a stack buffer. The handler reads the descriptor only when it runs, so the log file may
 * be set before or after installing. The debug flag shows up only in Init's line, so it has to be
 * set before Init.
 */
#include "engine/platform/CrashReporter.hpp"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>

#include "engine/core/Log.hpp"

namespace sf::CrashReporter {
namespace {

volatile int g_fd = -1;
bool g_installed = false;
bool g_debug = false;
constexpr int Signals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS};
// The handler must still run when the stack itself overflowed.
alignas(16) char g_altStack[64 * 1024];

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV";
        case SIGABRT: return "SIGABRT";
        case SIGFPE: return "SIGFPE";
        case SIGBUS: return "SIGBUS";
        default: return "signal";
    }
}

// Async-signal-safe: no allocation, no stdio, no locale.
size_t Append(char* buf, size_t at, size_t cap, const char* s) {
    while (*s && at + 1 < cap) buf[at++] = *s++;
    return at;
}

size_t AppendNumber(char* buf, size_t at, size_t cap, long long v) {
    char digits[24];
    int n = 0;
    bool neg = v < 0;
    // Negating in unsigned arithmetic also works for the lowest long long, whose positive
    // counterpart does not fit the signed type.
    unsigned long long u = neg ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // Digits come out lowest first, 135 as 5, 3, 1, and are then copied backwards.
    do { digits[n++] = static_cast<char>('0' + u % 10); u /= 10; } while (u && n < 23);
    if (neg && at + 1 < cap) buf[at++] = '-';
    while (n > 0 && at + 1 < cap) buf[at++] = digits[--n];
    return at;
}

extern "C" void OnFatalSignal(int sig) {
    // The append helpers cut off what does not fit and return the new length, carried along in n.
    // No terminating zero is written, so write must be given n.
    char line[160];
    size_t n = Append(line, 0, sizeof line, "[crash] fatal ");
    n = Append(line, n, sizeof line, SignalName(sig));
    n = Append(line, n, sizeof line, " (");
    n = AppendNumber(line, n, sizeof line, sig);
    n = Append(line, n, sizeof line, ") at unix time ");
    n = AppendNumber(line, n, sizeof line, static_cast<long long>(time(nullptr)));
    n = Append(line, n, sizeof line, "; the game stopped\n");
    if (g_fd >= 0) (void)!write(g_fd, line, n);
    (void)!write(STDERR_FILENO, line, n);
    // Where it happened: backtrace_symbols_fd writes straight to the descriptor, with
    // no allocation (backtrace itself was warmed up at install, see below).
    void* frames[64];
    const int depth = backtrace(frames, 64);
    if (g_fd >= 0) {
        constexpr char Head[] = "[crash] backtrace:\n";
        (void)!write(g_fd, Head, sizeof Head - 1);
        backtrace_symbols_fd(frames, depth, g_fd);
    }
    // SA_RESETHAND put the default action back; SA_NODEFER lets this take effect now.
    raise(sig);
}

}  // namespace

bool SetLogFile(const std::filesystem::path& file) {
    int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        sf::Log::Warn("crash reporter: cannot open {} for the crash line: {}", file.string(), std::strerror(errno));
        return false;
    }
    // The new descriptor is in place before the old one is closed, so a signal arriving between
    // the two steps finds an open one.
    int old = g_fd;
    g_fd = fd;
    if (old >= 0) close(old);
    return true;
}

void SetDebugMode(bool on) { g_debug = on; }

void Init(const std::string& appId) {
    sf::Log::Info("crash reporter: initialised for app {}{}", appId.empty() ? "(none)" : appId,
                  g_debug ? " (debug mode)" : "");
}

void EnableExceptionHandler() {
    if (g_installed) return;
    // The first backtrace() loads the unwinder (which allocates): do it now, not inside
    // the signal handler.
    void* warm[1];
    (void)backtrace(warm, 1);
    stack_t ss{};
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = OnFatalSignal;
    sigemptyset(&sa.sa_mask);
    // With SA_RESETHAND a second fault of the same signal inside the handler ends the process
    // instead of entering it again; SA_ONSTACK runs the handler on g_altStack.
    sa.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    for (int sig : Signals) sigaction(sig, &sa, nullptr);
    g_installed = true;
    sf::Log::Info("crash reporter: exception handler installed{}", g_fd >= 0 ? "" : " (no log file: stderr only)");
}

bool HandlerInstalled() { return g_installed; }

// The sf:: prefix is needed: inside this namespace plain Log names this function.
void Log(int level, const std::string& text) { sf::Log::Write(level, "crash reporter: " + text); }

}  // namespace sf::CrashReporter

/*
 * Spawns the game with posix_spawn, then watches it through waitpid and /proc. The constructor
 * prepares the descriptors and signal state, and Wait collects the exit status and sets done.
 * Signal and the destructor act only while done is false, since the system may give a collected
 * pid to another process.
 */
#include "support/GameProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace sftest {
namespace {

// Reads the hexadecimal SigCgt mask, the signals the process has handlers for. An unreadable
// status file gives 0, as if nothing were caught.
unsigned long long CaughtMask(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("SigCgt:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

}  // namespace

std::filesystem::path GameProcess::Binary() { return std::filesystem::path(SKYFANG_BINARY_DIR) / "skyfang"; }
bool GameProcess::Built() { return std::filesystem::exists(Binary()); }

GameProcess::GameProcess(std::vector<std::string> args, Output err) {
    static int serial = 0;
    errFile = std::filesystem::temp_directory_path() /
              ("skyfang-process-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".err");
    std::vector<std::string> all{Binary().string()};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer into all, which must not change until posix_spawn has returned.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    int fds[2] = {-1, -1};
    // If pipe fails, stderr falls back to the file.
    if (err == Output::ClosedPipe && ::pipe(fds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        // The child's copy of the reading end must go too; otherwise the pipe would still have a
        // reader and writes would not fail.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    // The child starts with the default signal dispositions, whatever the test runner set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all_signals;
    sigfillset(&all_signals);
    posix_spawnattr_setsigdefault(&attr, &all_signals);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // Without these flags the two signal sets above are ignored.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // A failed spawn leaves pid at -1, which Wait, Signal and the destructor treat as no process.
    if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ) != 0) pid = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (fds[0] >= 0) {
        ::close(fds[0]);  // the reading end is gone before the game writes a byte
        ::close(fds[1]);
    }
}

GameProcess::~GameProcess() {
    if (pid > 0 && !done) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    // The error_code form reports a failed removal without throwing, as a destructor needs.
    std::error_code ec;
    std::filesystem::remove(errFile, ec);
}

int GameProcess::Wait(double seconds) {
    if (pid <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            done = true;
            break;
        }
        // On a timeout this call returns -1. done and status are kept, so a later call normally
        // reports the kill as 128 + 9 = 137.
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            done = true;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

void GameProcess::Signal(int sig) const {
    if (pid > 0 && !done) ::kill(pid, sig);
}

bool GameProcess::WaitUntilCatching(int sig, double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // Signal n is bit n - 1: SIGTERM, 15, tests 0x4000.
        if (CaughtMask(pid) & (1ull << (sig - 1))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Can be called while the game still runs and then gives what has been written so far.
std::string GameProcess::Stderr() const {
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace sftest

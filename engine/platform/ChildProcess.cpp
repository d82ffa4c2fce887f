/*
 * Starts a program with posix_spawn and keeps its pid for later polling. Poll asks the kernel
 * without blocking and stores the exit status, because an ended child can be collected only once.
 */
#include "engine/platform/ChildProcess.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace sf {

std::optional<ChildProcess> ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                                                std::string& why) {
    if (program.empty() || program.front() != '/') {
        why = "not an absolute program path: '" + program + "'";
        return std::nullopt;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the strings of words, so words must stay alive and unchanged until
    // posix_spawn returns.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        why = std::strerror(err);
        return std::nullopt;
    }
    return ChildProcess(pid);
}

std::optional<int> ChildProcess::Poll() {
    if (status || pid <= 0) return status;
    int raw = 0;
    const pid_t r = waitpid(pid, &raw, WNOHANG);
    if (r == 0) return std::nullopt;
    // ECHILD means no such child is left to wait for, so -1 ends the polling; after another error
    // the status stays empty and the next call asks again.
    if (r < 0) status = errno == ECHILD ? -1 : status;
    else status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return status;
}

std::string ChildProcess::SelfExecutable() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

}  // namespace sf

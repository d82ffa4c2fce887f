/*
 * Opens web links by starting an external program with the link as its argument. OpenURL checks
 * the link and spawns the program without waiting for it, so its result says only whether the
 * start worked. The process ids are kept in `children`, and EndFrame collects those that have
 * ended and raises OpenFailed when one of them reports failure.
 */
#include "engine/platform/UrlOpener.hpp"

#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

extern char** environ;

namespace sf {
namespace {

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Whether posix_spawnp would find program, so a missing opener is reported at start-up.
bool Findable(const std::string& program) {
    // A name with a slash is taken as a path and not searched for in PATH.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        // Cuts off the entry just read: "/usr/bin:/bin" leaves "/bin", and then nothing, which
        // ends the loop.
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        // An empty PATH entry means the current directory.
        if (access(((dir.empty() ? std::string(".") : dir) + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

UrlOpener::UrlOpener(Engine& e, std::string p) : engine(e), program(std::move(p)) {
    if (!Findable(program)) {
        // Keeps OpenURL from repeating the warning; it still tries to start the program.
        missingLogged = true;
        Log::Warn("url: {} not found; links cannot be opened", program);
    }
    engine.services().Add<UrlOpener>(this);
}

UrlOpener::~UrlOpener() {
    engine.services().Remove<UrlOpener>(this);
    Reap(false);  // a browser still starting is left to run on its own
}

bool UrlOpener::IsAllowed(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    // A bare scheme is refused, and the 8192 limit counts the scheme as well.
    if (url.size() == rest || url.size() > 8192) return false;
    const char host = url[rest];
    if (host == '/' || host == '?' || host == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

OpenUrlResult UrlOpener::OpenURL(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warn("url: refused to open '{}': only http and https links are opened", url);
        return OpenUrlResult::Refused;
    }
    // argv needs writable strings, hence the local copies.
    std::string prog = program, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not through errno.
    const int err = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        if (!missingLogged) Log::Warn("url: cannot start {} ({}); links cannot be opened", program, std::strerror(err));
        else Log::Debug("url: could not open {}", url);
        missingLogged = true;
        lastOpened = false;
        return OpenUrlResult::Unavailable;
    }
    Log::Info("url: opening {}", url);
    children.push_back(pid);
    return OpenUrlResult::Started;
}

bool UrlOpener::Reap(bool wait) {
    bool failed = false;
    std::erase_if(children, [&](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        if (r == 0) return false;
        // ECHILD means there is no such child to wait for, so the entry goes; after another error,
        // such as an interrupted wait, it stays for the next try.
        if (r < 0) return errno == ECHILD;
        // A child ended by a signal has no exit code and counts as -1, a failure.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        lastOpened = code == 0;
        if (code == 3) Log::Warn("url: could not open the link: no browser or handler found ({} exited 3)", program);
        else if (code == 127 && !missingLogged) {
            missingLogged = true;
            Log::Warn("url: {} could not run (exit 127); links cannot be opened", program);
        } else if (code != 0) Log::Warn("url: could not open the link ({} ended with status {})", program, code);
        if (code != 0) failed = true;
        return true;
    });
    return failed;
}

void UrlOpener::EndFrame(Engine&) {
    // Reap comes before the subscriber test so that ended children are collected even when nobody
    // listens. Several failures in one frame raise the event once.
    if (!children.empty() && Reap(false) && OpenFailed.HasSubscribers()) OpenFailed.Raise();
}

}  // namespace sf

#pragma once
// Opens web links in the desktop's browser. Only http and https URLs are accepted
// (no file:, javascript: or other schemes, no control characters); the URL goes to
// xdg-open as one argv element through posix_spawnp, never through a shell, so
// spaces, quotes and semicolons in it stay part of the URL. The child is reaped
// without waiting (each EndFrame); its exit code 3 (no browser) or a missing
// xdg-open means "could not open": logged (the missing program once), never fatal.
// The constructor adds the opener to the engine's services.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/core/Event.hpp"
#include "engine/core/Subsystem.hpp"

namespace sf {

class Engine;

enum class OpenUrlResult { Started, Refused, Unavailable };

class UrlOpener : public Subsystem {
public:
    explicit UrlOpener(Engine& engine, std::string program = "xdg-open");
    ~UrlOpener() override;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    OpenUrlResult OpenURL(const std::string& url);
    static bool IsAllowed(std::string_view url);

    // Children started and not yet reaped.
    size_t Pending() const { return children.size(); }
    // Outcome of the last child reaped: true when the browser took the URL.
    bool LastOpened() const { return lastOpened; }
    // Raised when a started opener ends without taking the link (no browser, a failed
    // start), after OpenURL had answered Started; the game tells the player so.
    Event<> OpenFailed;
    void EndFrame(Engine&) override;

private:
    bool Reap(bool wait);  // true when a reaped child did not take its link
    Engine& engine;
    std::string program;
    std::vector<pid_t> children;
    bool missingLogged = false;
    bool lastOpened = false;
};

}  // namespace sf

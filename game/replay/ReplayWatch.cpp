/*
 * Launches the game again as a child process on the replay of the match just ended, and follows
 * that process until it exits. Wire notes which replay was there before the match, Refresh
 * compares the session's newest one with it to pick the file, a click starts the viewer, and
 * Update polls it each frame.
 */
#include "game/replay/ReplayWatch.hpp"

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/replay/ReplaySession.hpp"

namespace skyfang {

void ReplayWatch::Wire(ReplaySession* s) {
    session = s;
    // Whatever the session wrote before this board was built belongs to an earlier match.
    if (session) before = session->LastWritten();
}

void ReplayWatch::OnCreate() {
    if (button) button->onClick.Subscribe(*this, [this] { Watch(); });
}

void ReplayWatch::OnEnable() { Refresh(); }

void ReplayWatch::Refresh() {
    // If the newest path still equals before, this match wrote nothing: file stays empty and the
    // object is hidden below.
    file = session && !session->Playing() && session->LastWritten() != before ? session->LastWritten()
                                                                              : std::filesystem::path();
    if (button) button->interactable = !viewer;
    if (file.empty()) gameObject().SetActive(false);
}

void ReplayWatch::Watch() {
    // One viewer at a time: viewer stays set until Update sees the process end.
    if (viewer || file.empty()) return;
    std::string why;
    const std::string self = sf::ChildProcess::SelfExecutable();
    viewer = sf::ChildProcess::Start(self, {"--replay", file.string()}, why);
    if (!viewer) {
        sf::Log::Warn("replay: the viewer could not start: {}", why);
        if (auto* toast = engine().Get<sf::Toast>()) toast->Show("The replay could not be opened");
        return;
    }
    sf::Log::Info("replay: watching {} (viewer pid {})", file.string(), viewer->Pid());
    Refresh();
}

void ReplayWatch::Update() {
    if (!viewer) return;
    const auto status = viewer->Poll();
    // No status yet means the viewer still runs.
    if (!status) return;
    if (*status != 0) sf::Log::Warn("replay: the viewer ended with status {}", *status);
    viewer.reset();
    Refresh();
}

}  // namespace skyfang

#include "game/arena/TimerManager.hpp"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"

namespace skyfang {

namespace {
// The "00" custom format: at least two digits, a minus sign in front of them.
std::string TwoDigits(int v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }
}  // namespace

std::string TimerManager::Format(float seconds) {
    // A time span counts in 100 ns ticks; its parts are truncated towards zero.
    const auto ticks = static_cast<int64_t>(static_cast<double>(seconds) * 1e7);
    const auto minutes = static_cast<int>((ticks / 600000000LL) % 60);
    const auto secs = static_cast<int>((ticks / 10000000LL) % 60);
    return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

void TimerManager::UpdateText() {
    label = Format(currentTime);
    if (timerText) timerText->text = label;
}

void TimerManager::OnStart() {
    currentTime = static_cast<float>(lengthSession);
    gameManager = Arena().manager;
    sf::Require(gameManager, "game manager", *this);
    UpdateText();
}

void TimerManager::Update() {
    if (!gameManager || !IsRunning(gameManager->State())) return;
    currentTime -= engine().time().deltaTime;
    UpdateText();
    if (currentTime <= 0 && TimeIsOver.HasSubscribers()) TimeIsOver.Raise();
}

}  // namespace skyfang

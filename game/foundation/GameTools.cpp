/*
 * Sends short texts to the platform's toast service and offers a clock that reads local time.
 * RewardToast picks the words and passes them on to AndroidToast.
 */
#include "game/foundation/GameTools.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/platform/Toast.hpp"

namespace skyfang {

void GameTools::AndroidToast(sf::Engine& engine, const std::string& text) {
    if (auto* toast = engine.Get<sf::Toast>()) toast->Show(text);
    else sf::Log::Info("toast: {}", text);  // no toast room (tools, tests): the log still says it
}

void GameTools::RewardToast(sf::Engine& engine) {
    // The English text stands when there is no localisation service.
    std::string text = "Reward received!";
    if (auto* loc = engine.Get<sf::Localization>()) loc->TryGetTerm("Toast reward", text);
    AndroidToast(engine, text);
}

int64_t GameTools::timeInMillis() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto utcMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
    // The zone offset is in seconds: at UTC+2 it is 7200, so 7,200,000 ms are added.
    return utcMs + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace skyfang

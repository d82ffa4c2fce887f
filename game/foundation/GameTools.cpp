#include "game/foundation/GameTools.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/Log.hpp"

namespace skyfang {

void GameTools::AndroidToast(sf::Engine& engine, const std::string& text) {
    (void)engine;
    sf::Log::Info("toast: {}", text);
}

int64_t GameTools::timeInMillis() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto utcMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
    return utcMs + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace skyfang

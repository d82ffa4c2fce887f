#pragma once
// The long toast that confirms a reward, and a millisecond clock.
#include <cstdint>
#include <string>

namespace sf { class Engine; }

namespace skyfang {

class GameTools {
public:
    GameTools() = delete;

    // Shows text as a long toast through the platform's toast stand-in (also logged).
    static void AndroidToast(sf::Engine& engine, const std::string& text);
    // "Reward received!" in the player's language (the term "Toast reward").
    static void RewardToast(sf::Engine& engine);
    // Milliseconds from 1970-01-01 00:00:00 to the current local (not UTC) date and time.
    static int64_t timeInMillis();
};

}  // namespace skyfang

#pragma once
// The real hangar for the reward screens, with the analytics lines a case reads back.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.hpp"
#include "game/hangar/HangarFixture.hpp"

namespace sftest {

inline std::vector<nlohmann::json> AnalyticsEvents(HeadlessGame& game, const std::string& name) {
    game.engine().Get<sf::Analytics>()->SendEventsImmediately();
    std::vector<nlohmann::json> out;
    std::ifstream in(game.DataDir() / sf::Analytics::FileName);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["event"] == name) out.push_back(j["params"]);
    }
    return out;
}

}  // namespace sftest

#pragma once
// One kind of booster as the manager places it: its models (templates; the first
// one's name identifies picked-up objects of this kind), the rank that unlocks it,
// its seconds of effect, the effect played where it is picked up (a template) and
// the notification bar's text.
#include <string>
#include <vector>

#include "game/arena/boosters/BoosterType.hpp"

namespace skyfang {

struct Booster {
    std::vector<std::string> Prefabs;
    int RankUnlockBooster = 0;
    float TimeActive = 10;
    skyfang::BoosterType BoosterType = skyfang::BoosterType::None;
    std::string PS;
    std::string Notification;
};

}  // namespace skyfang

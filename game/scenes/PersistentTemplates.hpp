#pragma once
// The persistent "Ads" object as the game runs it: the ad service and its SDK bridge
// (game/services) with the interstitial pacing (game/results) and its window on a
// canvas of its own, so that the window survives every scene load with it.
namespace sf { class Engine; }

namespace skyfang {

void RegisterAdsTemplate(sf::Engine& engine);

}  // namespace skyfang

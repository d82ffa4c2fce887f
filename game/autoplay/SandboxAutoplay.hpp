#pragma once
// The built-in player of the engine's sandbox scene: it presses the sandbox's rewarded
// video, then its interstitial, then its banner, each after the ad before has run out,
// so an unattended run shows (and a screenshot catches) every overlay.
#include "engine/platform/PlatformSandbox.hpp"

namespace skyfang {

void AddSandboxAutoplay(sf::Scene& scene, const sf::PlatformSandboxButtons& buttons);

}  // namespace skyfang

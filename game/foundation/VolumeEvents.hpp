#pragma once
// The settings panel's volume controls as the audio manager hears them: the panel (in
// the front end) derives from this and raises UpdateVolume(on, "Music" or "SFX") for a
// switch and UpdateLevel("Music" or "SFX", percent 0..100) for a slider.
#include <string>

#include "engine/core/Event.hpp"

namespace skyfang {

class VolumeEvents {
public:
    virtual ~VolumeEvents() = default;
    sf::Event<bool, std::string> UpdateVolume;
    sf::Event<std::string, int> UpdateLevel;
};

}  // namespace skyfang

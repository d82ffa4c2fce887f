#pragma once
// The settings panel's volume switch as the audio manager hears it: the panel (in the
// front end) derives from this and raises UpdateVolume(on, "Music" or "SFX").
#include <string>

#include "engine/core/Event.hpp"

namespace skyfang {

class VolumeEvents {
public:
    virtual ~VolumeEvents() = default;
    sf::Event<bool, std::string> UpdateVolume;
};

}  // namespace skyfang

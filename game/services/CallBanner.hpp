#pragma once
// Asks the SDK bridge for the banner once, before its first frame.
#include "engine/core/Component.hpp"

namespace skyfang {

class CallBanner : public sf::Component {
public:
    void OnStart() override;
};

}  // namespace skyfang

#pragma once
// Tells the player where an F12 screenshot went (or that it could not be written),
// in a short toast. Lives on the persistent "Data" object.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace skyfang {

class ScreenshotToast : public sf::Component {
public:
    void OnCreate() override;

private:
    sf::Subscription saved;
};

}  // namespace skyfang

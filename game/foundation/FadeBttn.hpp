#pragma once
// Fades a button in after a delay: every time its object is enabled the canvas group
// turns transparent and non-interactive, and duration seconds later it becomes
// interactive and fades to opaque over alphaTime.
#include "engine/core/Component.hpp"

namespace sf { class CanvasGroup; }

namespace skyfang {

class FadeBttn : public sf::Component {
public:
    float duration = 2.0f;   // wait before the fade
    float alphaTime = 0.7f;  // length of the fade

    sf::Routine FadeTo(float aValue, float aTime);

    void OnCreate() override;
    void OnEnable() override;

private:
    sf::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace skyfang

#pragma once
// The hangar's side bar: openPanel shows the bar and slides it in to anchored x 146 in
// 0.3 s; closePanel slides it out to x -149 and hides it when the slide ends. Each
// entry's openWindow button shows its window and closes the bar.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Button; class RectTransform; }

namespace skyfang {

struct PanelSettingsBar {
    sf::Handle<sf::GameObject> window;
    sf::Handle<sf::Button> openWindow;
};

class SettingsBar : public sf::Component {
public:
    static constexpr float Duration = 0.3f;
    static constexpr float OpenX = 146;
    static constexpr float ClosedX = -149;

    sf::Handle<sf::GameObject> panel;
    sf::Handle<sf::RectTransform> panelTransform;
    sf::Handle<sf::Button> openPanel;
    sf::Handle<sf::Button> closePanel;
    std::vector<PanelSettingsBar> panels;
    // Shows a window of the bar (set by the scene builder when windows go through a
    // shared window service); unset, the window object is simply shown.
    std::function<void(sf::GameObject&)> showWindow;

    void OnCreate() override;
    void Open();
    void Close();
    bool IsOpen() const;
};

}  // namespace skyfang

#pragma once
// The autoplay presses buttons as a person does: a press and a release at the button's
// centre on screen, through the input queue (both apply at the next frame's start, which
// makes one click). Whatever lies over the button on screen takes the press instead, so
// an autoplay run meets every cover, panel and window a player would.
namespace sf {
class Button;
class Component;
class Engine;
}  // namespace sf

namespace skyfang::AutoplayTap {

// Taps the centre of the component's object's rect; false (nothing sent) when there is
// no input room, the object has no rect or is not active on screen.
bool Tap(sf::Engine& engine, const sf::Component& target);
// Taps a button a player could press now (there, active and interactable); false otherwise.
bool TapLive(const sf::Button* button);

}  // namespace skyfang::AutoplayTap

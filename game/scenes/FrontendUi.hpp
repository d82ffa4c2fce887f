#pragma once
// The front end's interface in the hangar and the arenas: the side bar (opener at the
// top-left corner), the settings card (music, sounds, vibration, privacy policy,
// language and country lists, keys; in an arena also Main menu, opened by the gear of
// the Game panel, which pauses the match), the name window, and the hidden developer
// panel with its invisible code buttons.
namespace sf { class Scene; }

namespace skyfang {

class GameManager;

// One call from the hangar's scene builder.
void BuildHangarFrontend(sf::Scene& scene);
// One call from the arena's scene builder, after the arena's own interface: the gear
// goes into the Game panel's content, the card joins the manager's panels.
void BuildArenaFrontend(sf::Scene& scene, GameManager& manager);

}  // namespace skyfang

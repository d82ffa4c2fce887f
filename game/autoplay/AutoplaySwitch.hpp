#pragma once
// Whether the built-in player plays this run (--autoplay). The app turns it on once,
// before the first scene is built; scene builders read it to add the players. It is a
// tag in the engine's services, so each engine (each test) has its own answer and the
// engine itself knows nothing of it.
namespace sf { class Engine; }

namespace skyfang::AutoplaySwitch {

void Set(sf::Engine& engine, bool on);
bool On(const sf::Engine& engine);

}  // namespace skyfang::AutoplaySwitch

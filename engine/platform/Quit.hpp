#pragma once
// Quitting the app, as the game asks for it: the engine finishes the current frame,
// then every component's OnQuit runs and the preferences are written.
namespace sf {

class Engine;

void Quit(Engine& engine);

}  // namespace sf

#pragma once
// The engine's sandbox scene ("sandbox", outside the game's scene order): every UI
// widget, world shape, particle effect and world text on one screen, with Latin,
// Cyrillic and Chinese text. It is the visual check of the drawing, UI and
// localisation rooms: skyfang --headless --scene sandbox --screenshot out.png.
namespace sf {

class Scene;

inline constexpr int SandboxBuildIndex = 100;
void BuildSandbox(Scene& scene);

}  // namespace sf

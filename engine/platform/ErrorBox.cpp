#include "engine/platform/ErrorBox.hpp"

#include <SDL.h>

#include <cstdio>

namespace sf {

bool ShowErrorBox(const std::string& title, const std::string& text) {
    // Without its video subsystem SDL reaches for zenity, which a desktop may not have:
    // with it up, the box is the video driver's own (X11, Wayland). The dummy driver
    // (tests, headless runs) has nowhere to show one and says so.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    if (!shown) std::fprintf(stderr, "skyfang: the message could not be shown in a window: %s\n", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace sf

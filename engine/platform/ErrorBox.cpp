#include "engine/platform/ErrorBox.hpp"

#include <SDL.h>

namespace sf {

bool ShowErrorBox(const std::string& title, const std::string& text) {
    // SDL shows a message box without being initialised; the video driver still needs
    // somewhere to show it, and the dummy driver (tests, headless runs) has nowhere.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace sf

#pragma once
// A gamepad made of software, for scripted gamepad runs on machines without one: when
// SKYFANG_VIRTUAL_PAD names a named pipe (FIFO), the window backend attaches an SDL
// virtual joystick that SDL reports as a game controller, and each line written to the
// pipe moves it: "<button> 1" presses and "<button> 0" releases (A B X Y Back Start
// LB RB DPadUp DPadDown DPadLeft DPadRight), "stick X Y" tilts the left stick (-1..1,
// y up). The game reads it through the very controller events a real pad sends.
// Lines that cannot be read are logged and skipped.
#include <SDL.h>

#include <memory>
#include <string>

namespace sf {

class VirtualPad {
public:
    // Null when the variable is unset; logs why when the pipe or the pad cannot be set up.
    static std::unique_ptr<VirtualPad> FromEnvironment();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Applies the lines written since the last call (before SDL pumps its events).
    void Poll();

private:
    VirtualPad(int fd, SDL_Joystick* joystick) : fd(fd), joystick(joystick) {}
    void Apply(const std::string& line);

    int fd = -1;
    SDL_Joystick* joystick = nullptr;
    std::string pending;
};

}  // namespace sf

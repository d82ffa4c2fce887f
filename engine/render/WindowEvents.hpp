#pragma once
// Turns the window's SDL events into Input (mouse, the first finger as the primary
// pointer, keys, typed text, the game controller's left stick and buttons), app
// pause on focus loss or minimising, and a quit request when the window closes.
// Pointer positions are converted from window points to drawable pixels.
#include <SDL.h>

#include <memory>

#include "engine/render/Renderer.hpp"
#include "engine/render/VirtualPad.hpp"

namespace sf {

class Engine;
class Input;

class WindowEvents {
public:
    void Open();
    void Close();
    WindowRequests Pump(Engine& engine, Input* input, SDL_Window* window, SDL_Renderer* renderer);

private:
    void Handle(const SDL_Event& e, Engine& engine, Input* input, WindowRequests& req);
    void HandleKey(const SDL_KeyboardEvent& k, Input* input, WindowRequests& req);
    void HandleController(const SDL_Event& e, Input* input);
    void SendStick(Input* input);
    Vec2 ToPixels(float x, float y) const { return {x * scale.x, y * scale.y}; }

    std::unique_ptr<VirtualPad> virtualPad;  // SKYFANG_VIRTUAL_PAD, for scripted gamepad runs
    SDL_GameController* pad = nullptr;
    std::shared_ptr<SDL_GameController*> rumbleSlot = std::make_shared<SDL_GameController*>(nullptr);
    const Input* sinkOwner = nullptr;
    SDL_JoystickID padId = -1;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    bool stickReported = false;  // a controller's stick has been sent since it was last told gone
    Vec2 scale{1, 1};
    Vec2 drawable{1, 1};
};

}  // namespace sf

/*
 * Carries SDL's window, keyboard, pointer and controller events to the engine and its Input. Open
 * attaches the virtual pad, if one is set up, and opens the first controller found; Close lets go
 * of both. Pump, meant to run once a frame, refreshes the window's scale, polls the virtual pad,
 * drains the event queue through Handle and then reads the stick. Handle sends keys to HandleKey
 * and leaves events it has no case for to HandleController. The rumble slot is shared with the
 * sink given to Input, so it must be emptied whenever pad is closed.
 */
#include "engine/render/WindowEvents.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

namespace sf {
namespace {

Key MapKey(SDL_Keycode k) {
    switch (k) {
        // SDLK_AC_BACK is the back button on Android, which therefore acts as Escape.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_BACKQUOTE: return Key::Backquote;
        default: break;
    }
    // The other letters and the digits, by their own codes.
    if (k >= SDLK_a && k <= SDLK_z) {
        static constexpr Key letters[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
                                          Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
                                          Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
        // SDL's letter codes run without gaps from a to z, so the distance from SDLK_a is the
        // index: SDLK_c gives 2, Key::C. The table must stay in alphabetical order.
        return letters[k - SDLK_a];
    }
    // Needs Num0 to Num9 to be consecutive in Key: SDLK_7 becomes Num0 + 7.
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        default: return Key::Unknown;
    }
}

// Gives -1 for a button without a counterpart here, such as the guide button or a stick press;
// HandleController drops those.
int MapButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return static_cast<int>(GamepadButton::A);
        case SDL_CONTROLLER_BUTTON_B: return static_cast<int>(GamepadButton::B);
        case SDL_CONTROLLER_BUTTON_X: return static_cast<int>(GamepadButton::X);
        case SDL_CONTROLLER_BUTTON_Y: return static_cast<int>(GamepadButton::Y);
        case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int>(GamepadButton::Back);
        case SDL_CONTROLLER_BUTTON_START: return static_cast<int>(GamepadButton::Start);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return static_cast<int>(GamepadButton::LeftShoulder);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return static_cast<int>(GamepadButton::RightShoulder);
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return static_cast<int>(GamepadButton::DPadUp);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return static_cast<int>(GamepadButton::DPadDown);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return static_cast<int>(GamepadButton::DPadLeft);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return static_cast<int>(GamepadButton::DPadRight);
        default: return -1;
    }
}

// Full tilt of 32767 gives 1. The other end of SDL's range, -32768, comes out a hair below -1.
float Axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, a)) / 32767.0f;
}

}  // namespace

void WindowEvents::Open() {
    // Attached before the scan below, so it is opened as the controller.
    virtualPad = VirtualPad::FromEnvironment();
    // Stops at the first controller that opens; one that fails to open leaves pad null and the
    // scan goes on.
    for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i)
        if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
    if (pad) {
        // Button and removal events name a controller by this instance id, not by the device index
        // used in the scan.
        padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        Log::Info("gamepad: {} opened", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
    } else {
        Log::Info("gamepad: none of {} joysticks is a game controller", SDL_NumJoysticks());
    }
}

void WindowEvents::Close() {
    // Closed before virtualPad is reset below, because pad may be the very joystick that the reset
    // detaches.
    if (pad) SDL_GameControllerClose(pad);
    pad = nullptr;
    *rumbleSlot = nullptr;
    virtualPad.reset();
}

WindowRequests WindowEvents::Pump(Engine& engine, Input* input, SDL_Window* window, SDL_Renderer* renderer) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // Drawable pixels per window unit, which differ on high-density displays: a window 800 wide
    // with 1600 pixels of output gives 2. A window size of zero falls back to 1 instead of
    // dividing by it.
    scale = {ww > 0 ? static_cast<float>(pw) / ww : 1.0f, wh > 0 ? static_cast<float>(ph) / wh : 1.0f};
    drawable = {static_cast<float>(pw), static_cast<float>(ph)};
    // The sink is installed once for each new Input, not every frame.
    if (input && input != sinkOwner) {
        // The sink may outlive this backend and sees controllers come and go: it
        // holds the shared slot, never this object.
        input->SetRumbleSink([slot = rumbleSlot](float strength, int ms) {
            // An empty slot means no controller is open, and the request is dropped.
            if (!*slot) return;
            // Strength is held to 0..1 so that the product fits Uint16; 0.5 gives 32767. Both
            // motors get the same value.
            const auto v = static_cast<Uint16>(Clamp01(strength) * 65535.0f);
            SDL_GameControllerRumble(*slot, v, v, static_cast<Uint32>(ms));
        });
        sinkOwner = input;
    }
    WindowRequests req;
    // Comes before the event loop, so that what the script wrote can arrive as controller events
    // in this same frame.
    if (virtualPad) virtualPad->Poll();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, engine, input, req);
    *rumbleSlot = pad;
    // The stick is read every frame while a controller is open; its going is told
    // once. Telling "no controller" every frame would wipe out a stick injected by
    // a script (or a test) before the frame reads it.
    if (input && pad) {
        // Read after the queue is drained, so a controller removed in this frame is already null
        // and is not asked.
        SendStick(input);
        stickReported = true;
    } else if (input && stickReported) {
        input->InjectGamepad(false, {});
        stickReported = false;
    }
    return req;
}

void WindowEvents::Handle(const SDL_Event& e, Engine& engine, Input* input, WindowRequests& req) {
    switch (e.type) {
        // Quit, window and key events are handled before the null check on input further down,
        // because they have work to do without one.
        case SDL_QUIT: engine.RequestQuit(); return;
        case SDL_WINDOWEVENT:
            // A replay keeps the pauses it recorded; the viewer's window focus is not one.
            if (input && input->Replaying()) return;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Minimising often brings a focus loss as well. Testing the state first means the
                // engine hears of each change once.
                if (!engine.AppPaused()) engine.SetAppPaused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                if (engine.AppPaused()) engine.SetAppPaused(false);
            }
            return;
        case SDL_KEYDOWN: case SDL_KEYUP: HandleKey(e.key, input, req); return;
        default: break;
    }
    if (!input) return;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. They are skipped here and
            // for the buttons below, since the finger cases already send them and each touch would
            // count twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID) input->InjectPointerMove(ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input->InjectPointerDown(ToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input->InjectPointerUp(ToPixels(e.button.x, e.button.y));
            break;
        // preciseY keeps the fractions of a notch that smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL: input->InjectWheel(e.wheel.preciseY); break;
        case SDL_FINGERDOWN:
            // The first finger down acts as the pointer. Others are ignored until it lifts, so a
            // second touch cannot make the pointer jump.
            if (!fingerDown) {
                fingerDown = true;
                finger = e.tfinger.fingerId;
                // Finger positions run from 0 to 1 across the window, so they are multiplied by
                // the drawable size rather than by scale: 0.5 on a 1600 pixel width is 800.
                input->InjectPointerDown({e.tfinger.x * drawable.x, e.tfinger.y * drawable.y}, true);
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown && e.tfinger.fingerId == finger)
                input->InjectPointerMove({e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
            break;
        case SDL_FINGERUP:
            // Only the finger that pressed may release; lifting another one leaves the pointer
            // down.
            if (fingerDown && e.tfinger.fingerId == finger) {
                fingerDown = false;
                input->InjectPointerUp({e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
            }
            break;
        case SDL_TEXTINPUT: input->InjectText(e.text.text); break;
        default: HandleController(e, input); break;
    }
}

// Window requests are noted first and need no Input. The key is then passed on as well, so F11,
// F12 and the Enter of Alt+Enter still reach the game.
void WindowEvents::HandleKey(const SDL_KeyboardEvent& k, Input* input, WindowRequests& req) {
    const bool down = k.type == SDL_KEYDOWN;
    // Holding the key makes SDL send repeats, which would otherwise toggle fullscreen over and
    // over.
    if (down && !k.repeat) {
        if (k.keysym.sym == SDLK_F11 || (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT)))
            req.toggleFullscreen = true;
        if (k.keysym.sym == SDLK_F12) req.screenshot = true;
    }
    // Input hears one press and one release per key, however long it is held.
    if (!input || k.repeat) return;
    if (Key key = MapKey(k.keysym.sym); key != Key::Unknown) input->InjectKey(key, down);
}

void WindowEvents::HandleController(const SDL_Event& e, Input* input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In this event which is a device index, as SDL_GameControllerOpen wants; in the
            // removal and button events it is an instance id. While a controller is open, further
            // ones are left alone.
            if (!pad && SDL_IsGameController(e.cdevice.which)) {
                pad = SDL_GameControllerOpen(e.cdevice.which);
                if (pad) padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Another controller's removal does not concern the open one. The rumble slot is
            // emptied before the close, so the sink never holds a closed controller.
            if (pad && e.cdevice.which == padId) {
                *rumbleSlot = nullptr;
                SDL_GameControllerClose(pad);
                pad = nullptr;
                // No joystick has the instance id -1, so button events match nothing until another
                // controller is opened.
                padId = -1;
            }
            break;
        // Buttons count only from the open controller, and only those MapButton knows.
        case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.which == padId)
                if (int b = MapButton(e.cbutton.button); b >= 0)
                    input->InjectGamepadButton(static_cast<GamepadButton>(b), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default: break;
    }
}

// Needs an open pad; Pump checks that before calling.
void WindowEvents::SendStick(Input* input) {
    // Stick y grows downwards on SDL controllers; ours grows upwards.
    input->InjectGamepad(true, {Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), -Axis(pad, SDL_CONTROLLER_AXIS_LEFTY)});
}

}  // namespace sf

/*
 * Feeds an SDL virtual joystick from text lines read out of a named pipe. FromEnvironment checks
 * and opens the pipe, attaches the joystick and hands both to the object, whose destructor
 * releases them. Poll collects whatever bytes have arrived in pending and passes each complete
 * line to Apply, which sets an axis or a button. The game then sees the change through SDL's
 * ordinary controller events.
 */
#include "engine/render/VirtualPad.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

namespace sf {
namespace {

// SDL's controller button of each of ours. The virtual joystick numbers its buttons and
// axes as SDL's controller does (SDL maps a virtual game controller that way by itself;
// the mapping added below says the same for SDL versions that do not).
constexpr SDL_GameControllerButton SdlButtons[] = {
    SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,           SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,   SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
// Checks the length only. The order must follow GamepadButton as well, since Apply uses the enum
// value as the index.
static_assert(std::size(SdlButtons) == static_cast<size_t>(GamepadButton::Count), "one SDL button per button");

// Builds SDL's mapping text: the GUID, a name, then pairs such as "a:b0", where controller button
// a is joystick button 0.
std::string Mapping(SDL_JoystickGUID guid) {
    char text[64];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    std::string m = std::string(text) + ",Sky Fang virtual pad,";
    for (SDL_GameControllerButton b : SdlButtons)
        m += std::string(SDL_GameControllerGetStringForButton(b)) + ":b" + std::to_string(static_cast<int>(b)) + ",";
    return m + "leftx:a0,lefty:a1,platform:Linux,";
}

}  // namespace

std::unique_ptr<VirtualPad> VirtualPad::FromEnvironment() {
    const char* path = std::getenv("SKYFANG_VIRTUAL_PAD");
    // An empty variable counts as unset: no pad and no warning.
    if (!path || !*path) return nullptr;
    struct stat st {};
    if (stat(path, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        Log::Warn("virtual pad: {} is not a named pipe; no virtual pad", path);
        return nullptr;
    }
    // O_NONBLOCK lets the open return although nobody has the pipe open for writing yet, and keeps
    // the reads in Poll from stalling a frame.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Log::Warn("virtual pad: cannot open {}; no virtual pad", path);
        return nullptr;
    }
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!joystick) {
        Log::Warn("virtual pad: SDL cannot attach one: {}", SDL_GetError());
        // No VirtualPad owns the descriptor yet, so it is closed here.
        close(fd);
        return nullptr;
    }
    SDL_GameControllerAddMapping(Mapping(SDL_JoystickGetGUID(joystick)).c_str());
    Log::Info("virtual pad: reading {}", path);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<VirtualPad>(new VirtualPad(fd, joystick));
}

VirtualPad::~VirtualPad() {
    if (joystick) {
        // Detaching needs a device index, which may have shifted since the attach. The instance id
        // stays the same, so it is read while the joystick is still open and then searched for.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    if (fd >= 0) close(fd);
}

void VirtualPad::Poll() {
    char buf[512];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        // 0 means no writer has the pipe open, a negative value that nothing is waiting or the
        // read failed. Either way the next Poll tries again.
        if (n <= 0) break;
        pending.append(buf, static_cast<size_t>(n));
    }
    // An unfinished line waits in pending for its newline: "A 1\nsti" applies "A 1" and keeps
    // "sti".
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
        Apply(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
}

void VirtualPad::Apply(const std::string& line) {
    Log::Debug("virtual pad: {}", line);
    std::istringstream in(line);
    std::string what;
    // Blank lines are skipped without a warning.
    if (!(in >> what)) return;
    if (what == "stick") {
        float x = 0, y = 0;
        if (!(in >> x >> y)) {
            Log::Warn("virtual pad: '{}': expected 'stick X Y'", line);
            return;
        }
        // Clamped before scaling, so the result fits Sint16: 0.5 gives 16383, and -3 gives -32767.
        auto axis = [](float v) { return static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767); };
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, axis(x));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, axis(-y));  // SDL's y grows downwards
        return;
    }
    const GamepadButton b = GamepadButtonFromName(what);
    int state = -1;
    // GamepadButton::Count stands for an unknown name here. Testing it first also keeps it from
    // ever indexing SdlButtons below.
    if (b == GamepadButton::Count || !(in >> state) || (state != 0 && state != 1)) {
        Log::Warn("virtual pad: '{}': expected '<button> 1' or '<button> 0'", line);
        return;
    }
    SDL_JoystickSetVirtualButton(joystick, static_cast<int>(SdlButtons[static_cast<int>(b)]), static_cast<Uint8>(state));
}

}  // namespace sf

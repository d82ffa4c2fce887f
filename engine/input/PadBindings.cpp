#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/Input.hpp"

namespace sf {
namespace {

constexpr const char* ButtonNames[] = {"A",     "B",         "X",      "Y",        "Back",      "Start",
                                       "LB",    "RB",        "DPadUp", "DPadDown", "DPadLeft",  "DPadRight"};
static_assert(std::size(ButtonNames) == static_cast<size_t>(GamepadButton::Count), "one name per button");

constexpr const char* ActionNames[] = {"Submit", "Back", "Up", "Down", "Left", "Right"};
static_assert(std::size(ActionNames) == static_cast<size_t>(PadAction::Count), "one name per action");

constexpr GamepadButton None = GamepadButton::Count;

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

const char* GamepadButtonName(GamepadButton b) {
    const int i = static_cast<int>(b);
    return i >= 0 && i < static_cast<int>(GamepadButton::Count) ? ButtonNames[i] : "";
}

GamepadButton GamepadButtonFromName(std::string_view name) {
    name = Trim(name);
    for (int i = 0; i < static_cast<int>(GamepadButton::Count); ++i)
        if (SameNoCase(name, ButtonNames[i])) return static_cast<GamepadButton>(i);
    return None;
}

const char* PadBindings::ActionName(PadAction a) {
    const int i = static_cast<int>(a);
    return i >= 0 && i < static_cast<int>(PadAction::Count) ? ActionNames[i] : "";
}

GamepadButton PadBindings::Get(PadAction a, int slot) const {
    const int ai = static_cast<int>(a);
    if (ai < 0 || ai >= static_cast<int>(PadAction::Count) || slot < 0 || slot >= Slots) return None;
    return buttons[ai][slot];
}

void PadBindings::Set(PadAction a, int slot, GamepadButton b) {
    const int ai = static_cast<int>(a);
    if (ai < 0 || ai >= static_cast<int>(PadAction::Count) || slot < 0 || slot >= Slots) return;
    if (b != None)
        for (auto& row : buttons)
            for (auto& x : row)
                if (x == b) x = None;
    buttons[ai][slot] = b;
}

void PadBindings::ResetDefaults() {
    using B = GamepadButton;
    const B defaults[][Slots] = {{B::A, None},          {B::B, B::Back},         {B::DPadUp, None},
                                 {B::DPadDown, None},   {B::DPadLeft, None},     {B::DPadRight, None}};
    for (int a = 0; a < static_cast<int>(PadAction::Count); ++a)
        for (int s = 0; s < Slots; ++s) buttons[a][s] = defaults[a][s];
}

std::string PadBindings::ToText() const {
    std::string out;
    for (int a = 0; a < static_cast<int>(PadAction::Count); ++a) {
        if (!out.empty()) out += ';';
        out += ActionNames[a];
        out += '=';
        for (int s = 0; s < Slots; ++s) {
            if (s) out += ',';
            out += GamepadButtonName(buttons[a][s]);
        }
    }
    return out;
}

void PadBindings::FromText(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find(';');
        std::string_view part = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view action = Trim(part.substr(0, eq));
        int ai = -1;
        for (int a = 0; a < static_cast<int>(PadAction::Count); ++a)
            if (SameNoCase(action, ActionNames[a])) ai = a;
        if (ai < 0) continue;
        std::string_view slots = part.substr(eq + 1);
        for (int s = 0; s < Slots; ++s) {
            const size_t comma = slots.find(',');
            const std::string_view name = slots.substr(0, comma);
            slots = comma == std::string_view::npos ? std::string_view() : slots.substr(comma + 1);
            // An empty slot stays empty; a name no button has keeps what was there.
            const GamepadButton b = GamepadButtonFromName(name);
            if (b != None || Trim(name).empty()) Set(static_cast<PadAction>(ai), s, b);
        }
    }
}

}  // namespace sf

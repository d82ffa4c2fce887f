#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/Input.hpp"

namespace sf {
namespace {

constexpr const char* KeyNames[] = {
    "",      "Escape", "Enter", "Space", "Backspace", "Tab",   "Left",   "Right",    "Up",     "Down",      "W",
    "A",     "S",      "D",     "F11",   "F12",       "Delete", "Home",  "End",      "B",      "C",         "E",
    "F",     "G",      "H",     "I",     "J",         "K",     "L",      "M",        "N",      "O",         "P",
    "Q",     "R",      "T",     "U",     "V",         "X",     "Y",      "Z",        "0",      "1",         "2",
    "3",     "4",      "5",     "6",     "7",         "8",     "9",      "LeftShift", "RightShift", "LeftCtrl",
    "RightCtrl", "Insert", "PageUp", "PageDown", "`",
};
static_assert(std::size(KeyNames) == static_cast<size_t>(Key::Count), "one name per key");

constexpr const char* ActionNames[] = {"Up", "Down", "Left", "Right", "Back"};
static_assert(std::size(ActionNames) == static_cast<size_t>(KeyAction::Count), "one name per action");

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

const char* KeyName(Key k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < static_cast<int>(Key::Count) ? KeyNames[i] : "";
}

Key KeyFromName(std::string_view name) {
    name = Trim(name);
    if (name.empty()) return Key::Unknown;
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (SameNoCase(name, KeyNames[i])) return static_cast<Key>(i);
    return Key::Unknown;
}

Key KeyBindings::Get(KeyAction a, int slot) const {
    const int ai = static_cast<int>(a);
    if (ai < 0 || ai >= static_cast<int>(KeyAction::Count) || slot < 0 || slot >= Slots) return Key::Unknown;
    return keys[ai][slot];
}

void KeyBindings::Set(KeyAction a, int slot, Key key) {
    const int ai = static_cast<int>(a);
    if (ai < 0 || ai >= static_cast<int>(KeyAction::Count) || slot < 0 || slot >= Slots) return;
    if (key != Key::Unknown)
        for (auto& row : keys)
            for (auto& k : row)
                if (k == key) k = Key::Unknown;
    keys[ai][slot] = key;
}

void KeyBindings::ResetDefaults() {
    const Key defaults[][Slots] = {{Key::W, Key::Up}, {Key::S, Key::Down}, {Key::A, Key::Left}, {Key::D, Key::Right},
                                   {Key::Escape, Key::Unknown}};
    for (int a = 0; a < static_cast<int>(KeyAction::Count); ++a)
        for (int s = 0; s < Slots; ++s) keys[a][s] = defaults[a][s];
}

std::string KeyBindings::ToText() const {
    std::string out;
    for (int a = 0; a < static_cast<int>(KeyAction::Count); ++a) {
        if (!out.empty()) out += ';';
        out += ActionNames[a];
        out += '=';
        for (int s = 0; s < Slots; ++s) {
            if (s) out += ',';
            out += KeyName(keys[a][s]);
        }
    }
    return out;
}

void KeyBindings::FromText(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find(';');
        std::string_view part = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view action = Trim(part.substr(0, eq));
        int ai = -1;
        for (int a = 0; a < static_cast<int>(KeyAction::Count); ++a)
            if (SameNoCase(action, ActionNames[a])) ai = a;
        if (ai < 0) continue;
        std::string_view slots = part.substr(eq + 1);
        for (int s = 0; s < Slots; ++s) {
            const size_t comma = slots.find(',');
            const std::string_view name = slots.substr(0, comma);
            slots = comma == std::string_view::npos ? std::string_view() : slots.substr(comma + 1);
            // An empty slot stays empty; a name no key has keeps what was there.
            const Key k = KeyFromName(name);
            if (k != Key::Unknown || Trim(name).empty()) Set(static_cast<KeyAction>(ai), s, k);
        }
    }
}

}  // namespace sf

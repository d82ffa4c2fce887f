/*
 * Translates keys to names and back, and keeps a table of keys with one row per action and Slots
 * entries in each row. Set clears a key from its old slot before storing it, and FromText goes
 * through Set, while ResetDefaults fills the table directly. BindingText handles the text format;
 * the lambdas here only supply or accept one slot at a time.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/BindingText.hpp"
#include "engine/input/Input.hpp"

namespace sf {
namespace {

// Indexed by the numeric value of Key, so the order must follow that enum. The assert below
// catches a wrong count, but not two names swapped. Entry 0 is empty and both lookups skip it.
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

}  // namespace

const char* KeyName(Key k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < static_cast<int>(Key::Count) ? KeyNames[i] : "";
}

Key KeyFromName(std::string_view name) {
    name = BindingText::Trim(name);
    if (name.empty()) return Key::Unknown;
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (BindingText::SameName(name, KeyNames[i])) return static_cast<Key>(i);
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
    // A key serves one slot at a time: giving W to Down empties the Up slot that held it. Unknown
    // skips the sweep because many slots may be empty at once. The sweep must run before the
    // store, or it would wipe the new entry.
    if (key != Key::Unknown)
        for (auto& row : keys)
            for (auto& k : row)
                if (k == key) k = Key::Unknown;
    keys[ai][slot] = key;
}

void KeyBindings::ResetDefaults() {
    // Rows are in KeyAction order and the loop reads Count of them, so a new action needs its row
    // here.
    const Key defaults[][Slots] = {{Key::W, Key::Up}, {Key::S, Key::Down}, {Key::A, Key::Left}, {Key::D, Key::Right},
                                   {Key::Escape, Key::Unknown}};
    for (int a = 0; a < static_cast<int>(KeyAction::Count); ++a)
        for (int s = 0; s < Slots; ++s) keys[a][s] = defaults[a][s];
}

std::string KeyBindings::ToText() const {
    return BindingText::Write(ActionNames, static_cast<int>(KeyAction::Count), Slots,
                              [this](int a, int s) -> std::string_view { return KeyName(keys[a][s]); });
}

void KeyBindings::FromText(std::string_view text) {
    BindingText::Read(text, ActionNames, static_cast<int>(KeyAction::Count), Slots,
                      [this](int a, int s, std::string_view name) {
                          // An empty slot stays empty; a name no key has keeps what was there.
                          const auto found = KeyFromName(name);
                          // KeyFromName returns Unknown both for blank text and for a name it
                          // can't match, so the trimmed text is tested again to tell them apart.
                          if (found != Key::Unknown || BindingText::Trim(name).empty())
                              Set(static_cast<KeyAction>(a), s, found);
                      });
}

}  // namespace sf

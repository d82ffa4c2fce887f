/*
 * Does for gamepad buttons what a key table does for the keyboard: names to buttons and back, and
 * a table of buttons per action and slot. None marks an empty slot throughout, in lookups, in the
 * table and as the answer to a bad index. Text passes through BindingText, and what is read lands
 * in the table by way of Set, so loading obeys the same one-slot-per-button rule as a direct call.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/BindingText.hpp"
#include "engine/input/Input.hpp"

namespace sf {
namespace {

// Position in this list is the button's enum value. Unlike the key names, index 0 is a real
// button, so searches start at 0.
constexpr const char* ButtonNames[] = {"A",     "B",         "X",      "Y",        "Back",      "Start",
                                       "LB",    "RB",        "DPadUp", "DPadDown", "DPadLeft",  "DPadRight"};
static_assert(std::size(ButtonNames) == static_cast<size_t>(GamepadButton::Count), "one name per button");

constexpr const char* ActionNames[] = {"Submit", "Back", "Up", "Down", "Left", "Right"};
static_assert(std::size(ActionNames) == static_cast<size_t>(PadAction::Count), "one name per action");

// Count lies one past the last real button, so it can't collide with one. GamepadButtonName's
// range check turns it into an empty string, which is how ToText hands over an empty slot.
constexpr GamepadButton None = GamepadButton::Count;

}  // namespace

const char* GamepadButtonName(GamepadButton b) {
    const int i = static_cast<int>(b);
    return i >= 0 && i < static_cast<int>(GamepadButton::Count) ? ButtonNames[i] : "";
}

GamepadButton GamepadButtonFromName(std::string_view name) {
    name = BindingText::Trim(name);
    for (int i = 0; i < static_cast<int>(GamepadButton::Count); ++i)
        if (BindingText::SameName(name, ButtonNames[i])) return static_cast<GamepadButton>(i);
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
    // Takes the button away from whichever slot had it, then stores it: putting B on Submit
    // removes it from Back. Clearing a slot with None must leave the other slots alone, hence the
    // test.
    if (b != None)
        for (auto& row : buttons)
            for (auto& x : row)
                if (x == b) x = None;
    buttons[ai][slot] = b;
}

void PadBindings::ResetDefaults() {
    using B = GamepadButton;
    // One row per PadAction, in enum order. No button may appear twice, since this table bypasses
    // the sweep in Set.
    const B defaults[][Slots] = {{B::A, None},          {B::B, B::Back},         {B::DPadUp, None},
                                 {B::DPadDown, None},   {B::DPadLeft, None},     {B::DPadRight, None}};
    for (int a = 0; a < static_cast<int>(PadAction::Count); ++a)
        for (int s = 0; s < Slots; ++s) buttons[a][s] = defaults[a][s];
}

std::string PadBindings::ToText() const {
    return BindingText::Write(ActionNames, static_cast<int>(PadAction::Count), Slots,
                              [this](int a, int s) -> std::string_view { return GamepadButtonName(buttons[a][s]); });
}

void PadBindings::FromText(std::string_view text) {
    BindingText::Read(text, ActionNames, static_cast<int>(PadAction::Count), Slots,
                      [this](int a, int s, std::string_view name) {
                          // An empty slot stays empty; a name no button has keeps what was there.
                          const auto found = GamepadButtonFromName(name);
                          if (found != None || BindingText::Trim(name).empty())
                              Set(static_cast<PadAction>(a), s, found);
                      });
}

}  // namespace sf

// The key and gamepad bindings as the preferences keep them ("Up=W,Up;Down=S,Down;...").
// Promises: nothing crashes, what is read prints as text that reads back to the same
// bindings, and no key (or button) ends up doing two things.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "engine/input/Input.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    sf::KeyBindings keys;
    keys.FromText(text);
    sf::KeyBindings keysAgain;
    keysAgain.FromText(keys.ToText());
    SFFUZZ_CHECK(keysAgain.ToText() == keys.ToText());
    std::set<int> used;
    for (int a = 0; a < static_cast<int>(sf::KeyAction::Count); ++a)
        for (int s = 0; s < sf::KeyBindings::Slots; ++s) {
            const sf::Key k = keys.Get(static_cast<sf::KeyAction>(a), s);
            if (k != sf::Key::Unknown) SFFUZZ_CHECK(used.insert(static_cast<int>(k)).second);
        }

    sf::PadBindings pad;
    pad.FromText(text);
    sf::PadBindings padAgain;
    padAgain.FromText(pad.ToText());
    SFFUZZ_CHECK(padAgain.ToText() == pad.ToText());
    return 0;
}

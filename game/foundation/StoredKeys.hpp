#pragma once
// The player's key bindings (steering and the back key) and gamepad buttons, kept in the preference
// "Keys" as "Up=W,Up;Down=S,Down;...". Applied to the input room at start-up; the
// settings card saves after every change.
namespace sf { class Engine; }

namespace skyfang::StoredKeys {

constexpr const char* PrefKey = "Keys";
// The gamepad's buttons, "Submit=A,;Back=B,Back;Up=DPadUp,;...".
constexpr const char* PadPrefKey = "Pad";

void Apply(sf::Engine& engine);
void Save(sf::Engine& engine);

}  // namespace skyfang::StoredKeys

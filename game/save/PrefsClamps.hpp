#pragma once
// The load fix-ups of the preferences the game reads (the counterpart of SaveClamps):
// a player name longer than the name window accepts is dropped, so the default name
// shows instead (the arena board and the name window both read it). Each change is
// returned as a line for the log.
#include <cstddef>
#include <string>
#include <vector>

namespace sf { class Prefs; }

namespace skyfang::PrefsClamps {

constexpr const char* NameKey = "Name";
constexpr size_t MaxNameLength = 7;  // characters, as the name window counts them

std::vector<std::string> Apply(sf::Prefs& prefs);

}  // namespace skyfang::PrefsClamps

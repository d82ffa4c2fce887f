#pragma once
// A message a player must see before the game stops without ever opening its window
// (the data folder is in use): a plain system dialog through SDL, shown only when a
// display is there. Blocks until the player closes it.
#include <string>

namespace sf {

// False when no dialog could be shown (no display, or SDL refused); the caller has
// already written the text to stderr.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace sf

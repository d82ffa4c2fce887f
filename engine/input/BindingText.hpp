#pragma once
// The text form every binding table of the input room is kept in (the preferences
// "Keys" and "Pad"): "Action=Name,Name;Action=Name,Name;..." with one name per slot,
// an empty name for an empty slot. Reading skips what it cannot read (an unknown
// action, a part with no '='), so a damaged text keeps the table where it is damaged.
#include <functional>
#include <string>
#include <string_view>

namespace sf::BindingText {

// Names match without regard to case or the spaces around them.
bool SameName(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view s);

// actionNames[a] for each of actions rows; nameAt(a, s) gives slot s's name.
std::string Write(const char* const* actionNames, int actions, int slots,
                  const std::function<std::string_view(int action, int slot)>& nameAt);
// Calls slot(a, s, name) for every slot the text names, in its order.
void Read(std::string_view text, const char* const* actionNames, int actions, int slots,
          const std::function<void(int action, int slot, std::string_view name)>& slot);

}  // namespace sf::BindingText

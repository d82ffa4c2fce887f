/*
 * Deletes a stored player name that is too long and returns a log line for it; any other name
 * stays untouched.
 */
#include "game/save/PrefsClamps.hpp"

#include <fmt/format.h>

#include "engine/core/Prefs.hpp"
#include "engine/ui/InputField.hpp"

namespace skyfang::PrefsClamps {

std::vector<std::string> Apply(sf::Prefs& prefs) {
    std::vector<std::string> lines;
    if (prefs.HasKey(NameKey)) {
        const std::string name = prefs.GetString(NameKey);
        const size_t length = sf::Utf8Length(name);
        // Seven characters stay; eight lose the key, and the line reports both numbers.
        if (length > MaxNameLength) {
            prefs.DeleteKey(NameKey);
            lines.push_back(fmt::format("the player name of {} characters (at most {}) replaced by the default", length,
                                        MaxNameLength));
        }
    }
    return lines;
}

}  // namespace skyfang::PrefsClamps

/*
 * Builds one list of flags without duplicates and answers lookups by index and by language against
 * it. Each lookup builds the list afresh, so an index keeps its meaning only while the settings
 * keep their flags and order.
 */
#include "game/config/FlagList.hpp"

#include <algorithm>

#include "game/config/LanguageSettings.hpp"

namespace skyfang::FlagList {

std::vector<std::string> Build(const LanguageSettings& settings) {
    std::vector<std::string> flags;
    auto add = [&](const std::string& f) {
        // Language flags A, B, A followed by other flags B, C give A, B, C, with indices 0 to 2.
        if (!f.empty() && std::find(flags.begin(), flags.end(), f) == flags.end()) flags.push_back(f);
    };
    for (const auto& l : settings.Languages) add(l.Flag);
    for (const auto& f : settings.OtherFlags) add(f);
    return flags;
}

std::string At(const LanguageSettings& settings, int index) {
    const auto flags = Build(settings);
    if (index < 0 || index >= static_cast<int>(flags.size())) return {};
    return flags[static_cast<size_t>(index)];
}

int IndexOfLanguage(const LanguageSettings& settings, const std::string& language) {
    const auto flags = Build(settings);
    for (const auto& l : settings.Languages) {
        // A language without a flag is passed over, so a later row with the same key can still
        // answer.
        if (l.LocalizationKey != language || l.Flag.empty()) continue;
        // The row number cannot serve as the index, since skipped empty and repeated flags shift
        // the positions.
        auto it = std::find(flags.begin(), flags.end(), l.Flag);
        return it == flags.end() ? -1 : static_cast<int>(it - flags.begin());
    }
    return -1;
}

int Clamp(const LanguageSettings& settings, int index) {
    return index >= 0 && index < static_cast<int>(Build(settings).size()) ? index : -1;
}

}  // namespace skyfang::FlagList

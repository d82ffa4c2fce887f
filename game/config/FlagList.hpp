#pragma once
// The one list of flags the player can choose from: the non-empty flag of every
// language, then the other flags, each picture kept only at its first place. The
// picker stores an index into this list in GameSettingsData.CurrentFlag; the start-up
// lookup and the arena board read the same list, so every index means one flag.
#include <string>
#include <vector>

namespace skyfang {

struct LanguageSettings;

namespace FlagList {

std::vector<std::string> Build(const LanguageSettings& settings);
// The flag at index, or empty for "none" (-1 or any index outside the list).
std::string At(const LanguageSettings& settings, int index);
// The list index of the first language whose LocalizationKey is language, else -1.
int IndexOfLanguage(const LanguageSettings& settings, const std::string& language);
// index when it names a flag of the list, else -1.
int Clamp(const LanguageSettings& settings, int index);

}  // namespace FlagList
}  // namespace skyfang

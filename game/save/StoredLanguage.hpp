#pragma once
// The interface language the player chose, kept in GameSettingsData.CurrentLanguage.
// At start-up a stored choice replaces the system locale's; a stored name the terms
// table lacks is logged and replaced by the language actually in use, so the save
// never keeps a choice that cannot apply.
#include <string>

namespace sf { class Engine; }

namespace skyfang::StoredLanguage {

// Makes the stored language current (nothing when none is stored yet).
void Apply(sf::Engine& engine);
// Makes language current and stores the language now in use; false when unknown.
bool Choose(sf::Engine& engine, const std::string& language);

}  // namespace skyfang::StoredLanguage

/*
 * Moves the interface language between the save record and the localization service: one function
 * applies the saved choice, the other makes a new choice and records it. Both change only the
 * record in memory; writing the save file happens elsewhere.
 */
#include "game/save/StoredLanguage.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localization.hpp"
#include "game/save/DataSaver.hpp"

namespace skyfang::StoredLanguage {

void Apply(sf::Engine& engine) {
    auto* loc = engine.Get<sf::Localization>();
    auto* store = DataSaver::Instance(engine);
    if (!loc || !store) return;
    std::string& stored = store->Saver.SettingsData.CurrentLanguage;
    if (stored.empty() || stored == loc->CurrentLanguage()) return;
    if (!loc->SetLanguage(stored)) {
        sf::Log::Warn("language: the saved language '{}' is not in the terms table; keeping {}", stored,
                      loc->CurrentLanguage());
        stored = loc->CurrentLanguage();
    }
}

bool Choose(sf::Engine& engine, const std::string& language) {
    auto* loc = engine.Get<sf::Localization>();
    if (!loc) return false;
    const bool known = loc->SetLanguage(language);
    // Stores what the localization reports, not the argument, so a rejected name leaves the save
    // holding the language in use. Without a save store the switch still takes place but is not
    // recorded.
    if (auto* store = DataSaver::Instance(engine)) store->Saver.SettingsData.CurrentLanguage = loc->CurrentLanguage();
    return known;
}

}  // namespace skyfang::StoredLanguage

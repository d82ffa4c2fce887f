#pragma once
// What the fuzz targets share: the shipped save key, and a check that stops the run
// (libFuzzer keeps the input as a crash) when a promise does not hold.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <vector>

#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"
#include "game/config/TaskTable.hpp"
#include "game/save/Data.hpp"
#include "game/save/PrefsClamps.hpp"
#include "game/save/SaveClamps.hpp"
#include "game/save/SaveMigration.hpp"
#include "game/save/TaskClaims.hpp"

namespace sffuzz {

inline const std::string& SaveKey() {
    static const std::string key = [] {
        sf::Resources resources(sf::Resources::FindRoot());
        return resources.Load<skyfang::SaveSettings>(skyfang::SaveSettings::Resource).saveKey;
    }();
    return key;
}

// The shipped tables the save store's load fix-ups read.
struct LoadTables {
    sf::Resources resources{sf::Resources::FindRoot()};
    const skyfang::SkinsTable& skins = resources.Load<skyfang::SkinsTable>(skyfang::SkinsTable::Resource);
    const skyfang::StarSettings& stars = resources.Load<skyfang::StarSettings>(skyfang::StarSettings::Resource);
    std::vector<std::string> rowKeys;
    LoadTables() {
        const auto& tasks = resources.Load<skyfang::TaskTable>(skyfang::TaskTable::Resource);
        for (const auto& t : tasks.Daily) rowKeys.push_back(skyfang::TaskClaims::DailyPrefix + t.TermKey);
        for (const auto& t : tasks.Achievement) rowKeys.push_back(skyfang::TaskClaims::AchievementPrefix + t.TermKey);
    }
};

// What DataSaver runs on every save it loads, in its order.
inline void FixUp(const LoadTables& t, skyfang::Data& data, sf::Prefs& prefs) {
    skyfang::SaveMigration::Apply(data, t.skins);
    skyfang::SaveClamps::Apply(data, t.skins, t.stars);
    skyfang::TaskClaims::Reconcile(data.TaskData, prefs, t.rowKeys);
    skyfang::PrefsClamps::Apply(prefs);
}

#define SFFUZZ_CHECK(cond)                                                                   \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "%s:%d: promise broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

}  // namespace sffuzz

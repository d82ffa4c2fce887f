// The load fix-ups the save store runs on every save it reads: the migration, the
// clamps and the task claims' reconciliation with the preferences, on whatever JSON
// the records accept. Promises: nothing crashes, the fixed tree writes and reads back
// unchanged with no problems, and the fix-ups are settled (run again, they change
// nothing).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Prefs.hpp"
#include "game/save/Data.hpp"
#include "game/save/SaveJson.hpp"
#include "tests/fuzz/FuzzSupport.hpp"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const sffuzz::LoadTables tables;
    // The input is a save's JSON, optionally followed by a NUL and a preferences file.
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const size_t split = input.find('\0');
    const std::string_view saveText = input.substr(0, split);
    sf::Prefs prefs;
    int skipped = 0;
    if (split != std::string_view::npos) prefs.Parse(input.substr(split + 1), skipped);

    skyfang::Data data;
    if (!skyfang::SaveJson::Read(saveText, data).parsed) return 0;
    sffuzz::FixUp(tables, data, prefs);
    const std::string fixed = skyfang::SaveJson::Write(data);

    skyfang::Data again;
    const auto reread = skyfang::SaveJson::Read(fixed, again);
    SFFUZZ_CHECK(reread.parsed && reread.problems.empty());
    SFFUZZ_CHECK(skyfang::SaveJson::Write(again) == fixed);
    // Settled: a second load of what the first one wrote changes nothing more.
    const std::string prefsText = prefs.Text();
    sffuzz::FixUp(tables, again, prefs);
    SFFUZZ_CHECK(skyfang::SaveJson::Write(again) == fixed);
    SFFUZZ_CHECK(prefs.Text() == prefsText);
    return 0;
}

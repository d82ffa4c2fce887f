// The terms table: any text either parses or is refused with an AssetError, and every
// key of a parsed table is found in every language.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/AssetReader.hpp"
#include "engine/i18n/TermTable.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(bytes), size);
    try {
        const sf::TermTable table = sf::TermTable::Parse(csv, "Terms.csv");
        const int languages = static_cast<int>(table.Languages().size());
        for (const auto& key : table.Keys()) {
            SFFUZZ_CHECK(table.Has(key));
            for (int l = -1; l <= languages; ++l) SFFUZZ_CHECK(table.Find(key, l) != nullptr);
        }
        for (const auto& lang : table.Languages()) SFFUZZ_CHECK(table.LanguageIndex(lang.name) >= 0);
    } catch (const sf::AssetError&) {
    }
    return 0;
}

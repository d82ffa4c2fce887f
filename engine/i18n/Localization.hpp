#pragma once
// The localisation service: the terms table, the current language and the terms of
// that language. Register it with engine.services().Add<Localization>(&loc) (the
// constructor does it). The first language comes from the system locale (LC_ALL,
// then LC_MESSAGES, then LANG); one the table lacks gives the table's first language.
//
// SetLanguage re-localises at once: it raises LanguageChanged before it returns, and
// every enabled Localize component puts its term on its text in that call.
// Two terms are special: "Language" (a language's own name, for pickers) and "Font"
// (the name of the font registered for that language; texts without a font of their
// own use it).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/i18n/TermTable.hpp"

namespace sf {

class Engine;

class Localization : public Subsystem {
public:
    // Reads <assets>/Localization/Terms.csv; throws AssetError when it is missing or bad.
    explicit Localization(Engine& engine);
    Localization(Engine& engine, TermTable table);
    ~Localization() override;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static std::filesystem::path DefaultFile(const std::filesystem::path& assetsRoot);

    const TermTable& Table() const { return table; }
    const std::vector<Language>& Languages() const { return table.Languages(); }
    const std::string& CurrentLanguage() const;      // its name, "English"
    const std::string& CurrentLanguageCode() const;  // "en"
    int CurrentLanguageIndex() const { return current; }
    // By name or code (any case). False, and nothing changes, for a language the
    // table does not have.
    bool SetLanguage(std::string_view nameOrCode);

    // The term in the current language; empty when it does not exist.
    std::string GetTerm(std::string_view key) const;
    // The same in a given language (index into Languages()).
    std::string GetTermIn(std::string_view key, int language) const;
    bool TryGetTerm(std::string_view key, std::string& out) const;
    bool HasTerm(std::string_view key) const { return table.Has(key); }
    const std::vector<std::string>& TermNames() const { return table.Keys(); }
    // The current language's "Font" term (empty when the table has none).
    std::string CurrentFont() const { return GetTerm("Font"); }

    // The decimal separator of the current language's culture: ',' for the languages
    // that write "1,5" (Russian, German, French, ...), '.' for the others.
    char DecimalSeparator() const;

    // Raised after the current language changed.
    Event<> LanguageChanged;

    // The language of a locale string such as "ru_RU.UTF-8" or "zh_CN"; -1 when the
    // table has none that matches.
    int LanguageOfLocale(std::string_view locale) const;
    // The locale from the environment, as LC_ALL, LC_MESSAGES and LANG give it.
    static std::string SystemLocale();

private:
    Engine& engine;
    TermTable table;
    int current = 0;
};

// Replaces "{0}", "{1}", ... in format with the arguments; other braces stay. A count's
// word takes the language's plural form: "{0:монета|монеты|монет}" picks by the whole
// number argument 0 holds (PluralForm of languageCode; past the listed forms, or for an
// argument that is no whole number, the last form), so "+{0} {0:монета|монеты|монет}"
// reads "+1 монета", "+3 монеты", "+5 монет".
std::string FormatTerm(std::string_view format, const std::vector<std::string>& args,
                       std::string_view languageCode = "en");
// Which plural form a count takes: Russian (and the other East Slavic languages) one,
// few, many (0, 1, 2); Chinese, Japanese and Korean have one form (0); the rest one and
// other (0, 1).
int PluralForm(std::string_view languageCode, long long n);

}  // namespace sf

/*
 * Keeps an index into the terms table as the current language and answers term lookups through it.
 * Construction picks the first index from the environment's locale and registers the object as an
 * engine service; destruction removes it again. SetLanguage moves the index and then raises
 * LanguageChanged, so listeners that look terms up during the event read the new language.
 * FormatTerm stands apart from that state and only fills numbered placeholders in a text it is
 * given.
 */
#include "engine/i18n/Localization.hpp"

#include <algorithm>
#include <cctype>

#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {
namespace {
// The getters return references, so a table without languages needs a string that outlives the
// call.
const std::string Empty;
}

std::filesystem::path Localization::DefaultFile(const std::filesystem::path& root) {
    return root / "Localization" / "Terms.csv";
}

// The table is loaded before the other constructor runs, so a load that throws leaves no service
// registered.
Localization::Localization(Engine& e)
    : Localization(e, TermTable::LoadFile(DefaultFile(e.resources().Root().empty() ? Resources::FindRoot()
                                                                                     : e.resources().Root()))) {}

// LanguageOfLocale searches the table, so it can run only once the table has been moved in. Its -1
// for no match becomes index 0.
Localization::Localization(Engine& e, TermTable t) : engine(e), table(std::move(t)) {
    const int fromLocale = LanguageOfLocale(SystemLocale());
    current = fromLocale >= 0 ? fromLocale : 0;
    engine.services().Add<Localization>(this);
}

Localization::~Localization() { engine.services().Remove<Localization>(this); }

const std::string& Localization::CurrentLanguage() const {
    return table.Languages().empty() ? Empty : table.Languages()[current].name;
}

const std::string& Localization::CurrentLanguageCode() const {
    return table.Languages().empty() ? Empty : table.Languages()[current].code;
}

char Localization::DecimalSeparator() const {
    static constexpr std::string_view comma[] = {"ru", "uk", "be", "kk", "de", "fr", "es", "it", "pt", "nl", "pl",
                                                 "cs", "sk", "tr", "sv", "da", "fi", "nb", "no", "ro", "hu", "bg",
                                                 "el", "id", "vi"};
    // Only the primary subtag counts: "pt-BR" is cut to "pt" and gives ','. The comparison lowers
    // the case of the code alone, so entries in the list must be lower case.
    std::string_view code = CurrentLanguageCode();
    code = code.substr(0, code.find_first_of("-_"));
    for (auto c : comma)
        if (code.size() == c.size() && std::equal(code.begin(), code.end(), c.begin(),
                                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return ',';
    return '.';
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    const int i = table.LanguageIndex(nameOrCode);
    if (i < 0) {
        Log::Warn("Localization: no language '{}' in the terms table", std::string(nameOrCode));
        return false;
    }
    // The index changes before the event, because handlers fetch their terms through it. Choosing
    // the language that is already current raises the event as well.
    current = i;
    LanguageChanged.Raise();
    return true;
}

std::string Localization::GetTerm(std::string_view key) const { return GetTermIn(key, current); }

std::string Localization::GetTermIn(std::string_view key, int language) const {
    const std::string* s = table.Find(key, language);
    return s ? *s : std::string();
}

// On false, out keeps its old value. True can still come with an empty text, when the first
// language's cell is empty too.
bool Localization::TryGetTerm(std::string_view key, std::string& out) const {
    const std::string* s = table.Find(key, current);
    if (!s) return false;
    out = *s;
    return true;
}

int Localization::LanguageOfLocale(std::string_view locale) const {
    // "ru_RU.UTF-8@euro" -> language "ru", region "RU".
    auto cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    if (locale.empty() || locale == "C" || locale == "POSIX") return -1;
    std::string tag(locale);
    for (char& c : tag)
        if (c == '_') c = '-';
    // The full tag goes first, so "zh_CN.UTF-8" finds "zh-CN"; "de_AT" without a column of its own
    // then falls back to "de".
    if (int i = table.LanguageIndex(tag); i >= 0) return i;
    const std::string base = tag.substr(0, tag.find('-'));
    if (int i = table.LanguageIndex(base); i >= 0) return i;
    // A regional code ("zh-CN") still serves a locale that names only the language.
    for (size_t i = 0; i < table.Languages().size(); ++i) {
        const std::string& code = table.Languages()[i].code;
        // The '-' right after the base keeps "fi" from matching a code such as "fil-PH". The first
        // such column wins, and case matters here, unlike in LanguageIndex.
        if (code.size() > base.size() && code.compare(0, base.size(), base) == 0 && code[base.size()] == '-')
            return static_cast<int>(i);
    }
    return -1;
}

std::string Localization::SystemLocale() {
    // A variable that is set but empty is passed over like an unset one.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return {};
}

// Works in one pass and never rescans inserted text, so an argument containing "{1}" appears as
// written. An index without an argument, or "{}", is copied unchanged; "{{0}}" with "x" gives
// "{x}".
std::string FormatTerm(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') n = n * 10 + static_cast<size_t>(format[j++] - '0');
            if (j > i + 1 && j < format.size() && format[j] == '}' && n < args.size()) {
                out += args[n];
                // Leaves i on the closing brace; the loop's own increment steps past it.
                i = j;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace sf

/*
 * Serves the game's texts in the current language and fills in their placeholders. The constructor
 * loads or takes a term table, picks a starting language from the system locale and registers the
 * object as an engine service. Lookups go through the index in current, which SetLanguage changes
 * before telling listeners. FormatTerm and PluralForm stand apart from that state: they work only
 * on the text, arguments and language code they are given.
 */
#include "engine/i18n/Localization.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {
namespace {
// The language getters return references, so they need an empty string that outlives the call.
const std::string Empty;
}

std::filesystem::path Localization::DefaultFile(const std::filesystem::path& root) {
    return root / "Localization" / "Terms.csv";
}

Localization::Localization(Engine& e)
    : Localization(e, TermTable::LoadFile(DefaultFile(e.resources().Root().empty() ? Resources::FindRoot()
                                                                                     : e.resources().Root()))) {}

Localization::Localization(Engine& e, TermTable t) : engine(e), table(std::move(t)) {
    const int fromLocale = LanguageOfLocale(SystemLocale());
    // Falls back to the first language when the locale matches none. With an empty table index 0
    // is not valid either, which is why the getters check for that.
    current = fromLocale >= 0 ? fromLocale : 0;
    engine.services().Add<Localization>(this);
}

// Remove clears the slot only if it still holds this object, so a newer Localization stays
// registered. The engine must outlive this one.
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
    std::string_view code = CurrentLanguageCode();
    // Only the part before the region counts: "pt-BR" is cut to "pt" and gives a comma, "en-US" to
    // "en" and gives a point.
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
    current = i;
    // Raised after current is set, so listeners already read the new language. It is raised even
    // when the same language is chosen again.
    LanguageChanged.Raise();
    return true;
}

std::string Localization::GetTerm(std::string_view key) const { return GetTermIn(key, current); }

std::string Localization::GetTermIn(std::string_view key, int language) const {
    const std::string* s = table.Find(key, language);
    // A missing term and an empty one look alike here; TryGetTerm tells them apart and leaves out
    // untouched on a miss.
    return s ? *s : std::string();
}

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
    // Checked after the cut, so "C.UTF-8" also counts as naming no language.
    if (locale.empty() || locale == "C" || locale == "POSIX") return -1;
    std::string tag(locale);
    for (char& c : tag)
        if (c == '_') c = '-';
    // Goes from exact to loose: "zh_TW.UTF-8" tries "zh-TW", then "zh", then the first code that
    // starts with "zh-".
    if (int i = table.LanguageIndex(tag); i >= 0) return i;
    const std::string base = tag.substr(0, tag.find('-'));
    if (int i = table.LanguageIndex(base); i >= 0) return i;
    // A regional code ("zh-CN") still serves a locale that names only the language.
    for (size_t i = 0; i < table.Languages().size(); ++i) {
        const std::string& code = table.Languages()[i].code;
        // The hyphen test keeps a base like "fi" from matching "fil-PH"; the size test keeps the
        // index inside the code.
        if (code.size() > base.size() && code.compare(0, base.size(), base) == 0 && code[base.size()] == '-')
            return static_cast<int>(i);
    }
    return -1;
}

std::string Localization::SystemLocale() {
    // The first variable that is set and not empty wins, in the order POSIX gives them for
    // messages.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return {};
}

int PluralForm(std::string_view code, long long n) {
    const std::string_view lang = code.substr(0, code.find_first_of("-_"));
    if (n < 0) n = -n;
    if (lang == "ru" || lang == "uk" || lang == "be") {
        // 1 and 21 take form 0, 2 and 22 form 1, 5 and 11 form 2. The n % 100 tests send 11 to 14
        // to form 2, and so 112 as well.
        if (n % 10 == 1 && n % 100 != 11) return 0;
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
        return 2;
    }
    if (lang == "zh" || lang == "ja" || lang == "ko") return 0;
    return n == 1 ? 0 : 1;
}

namespace {

// The form of "a|b|c" for the count text (the last form for what is no whole number).
std::string_view PluralOf(std::string_view forms, const std::string& count, std::string_view code) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
    // The number must use up the whole text: "1.5" stops at the point, so it is not whole and
    // takes the last form.
    const bool whole = ec == std::errc() && end == count.data() + count.size() && !count.empty();
    std::vector<std::string_view> list;
    for (size_t start = 0;;) {
        const size_t bar = forms.find('|', start);
        // Runs at least once, even for empty forms, so list is never empty and size() - 1 cannot
        // wrap.
        list.push_back(forms.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    const size_t i = whole ? static_cast<size_t>(PluralForm(code, n)) : list.size() - 1;
    // A term with fewer forms than the language has uses its last one: "a|b" with form 2 gives
    // "b".
    return list[std::min(i, list.size() - 1)];
}

}  // namespace

// With "{0} {0:coin|coins}", the argument "2" and code "en" the result is "2 coins". Arguments are
// appended without being scanned again, so braces inside them stay as they are.
std::string FormatTerm(std::string_view format, const std::vector<std::string>& args, std::string_view code) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') n = n * 10 + static_cast<size_t>(format[j++] - '0');
            if (j > i + 1 && j < format.size() && format[j] == '}' && n < args.size()) {
                out += args[n];
                // Leaves i on the closing brace; the loop's own step then moves past it.
                i = j;
                continue;
            }
            if (j > i + 1 && j < format.size() && format[j] == ':' && n < args.size()) {
                const size_t close = format.find('}', j);
                if (close != std::string_view::npos) {
                    out += PluralOf(format.substr(j + 1, close - j - 1), args[n], code);
                    i = close;
                    continue;
                }
            }
        }
        // Also reached by a placeholder that cannot be filled: "{5}" with two arguments is copied
        // as written, starting with its brace.
        out += format[i];
    }
    return out;
}

}  // namespace sf

/*
 * Formats coin amounts as short text and puts localisation terms on text objects. The engine
 * overload of ConvertCoins only looks up the separator; the other one formats with a point and
 * swaps it at the end. SetTerm and ShowTerm both work through a Localize component, but an unknown
 * term leaves the text alone in the first and writes a fallback in the second.
 */
#include "game/foundation/GlobalFunctions.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Text.hpp"

namespace skyfang {

const GlobalFunctions::Operation& GlobalFunctions::FractionTest() {
    static const Operation test = [](double x) {
        const double frac = x - std::trunc(x);
        // 1.5 passes and keeps its tenth, while 1.95 has a fraction of 0.95 and fails, so 1950
        // takes the whole-number pattern.
        return frac > static_cast<double>(0.1f) && frac < static_cast<double>(0.9f);
    };
    return test;
}

std::string GlobalFunctions::ConvertCoins(sf::Engine& engine, float coins) {
    auto* loc = engine.Get<sf::Localization>();
    return ConvertCoins(coins, loc ? loc->DecimalSeparator() : '.');
}

std::string GlobalFunctions::ConvertCoins(float coins, char decimalSeparator) {
    const Operation& hasTenths = FractionTest();
    struct Step { float divisor; const char* tenths; const char* whole; };
    static constexpr Step steps[] = {
        {1000000000.0f, "{0:0.0}B", "{0:0}B"},
        {1000000.0f, "{0:0.0}M", "{0:0}M"},
        {1000.0f, "{0:0.0}K", "{0:0}K"},
    };
    std::string text = sf::Format("{0}", coins);
    // Divisors run from largest to smallest, so the first one that scales to 1 or more is the
    // right unit. Negative amounts never get there and keep the plain text set above.
    for (const Step& s : steps) {
        const float scaled = coins / s.divisor;
        if (scaled >= 1.0f) {
            text = sf::Format(hasTenths(scaled) ? s.tenths : s.whole, scaled);
            break;
        }
    }
    // Amounts carry no group separators, so the only point is the decimal one.
    if (decimalSeparator != '.')
        for (char& c : text)
            if (c == '.') c = decimalSeparator;
    return text;
}

void GlobalFunctions::PanelIsEnable(sf::GameObject* panel, bool isActive) {
    if (panel) panel->SetActive(isActive);
}

void GlobalFunctions::SetTerm(sf::Localize* localizeObject, const std::string& targetTerm) {
    if (!localizeObject) return;
    auto* localization = localizeObject->engine().Get<sf::Localization>();
    if (!localization) return;
    for (const std::string& term : localization->TermNames())
        if (term == targetTerm) localizeObject->SetTerm(term);
}

void GlobalFunctions::ShowTerm(sf::Text& text, const std::string& key, std::vector<sf::TermArg> args,
                               const std::string& fallback) {
    auto* loc = text.GetComponent<sf::Localize>();
    if (!loc) loc = &text.gameObject().AddComponent<sf::Localize>();
    // An earlier fallback may have left the Localize disabled, so it is switched on before the
    // term is tried.
    loc->SetEnabled(true);
    if (loc->SetTerm(key, std::move(args))) return;
    loc->SetEnabled(false);  // its earlier term must not come back at a language change
    text.text = fallback.empty() ? key : fallback;
}

}  // namespace skyfang

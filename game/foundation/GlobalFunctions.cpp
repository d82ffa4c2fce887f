#include "game/foundation/GlobalFunctions.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/Localize.hpp"

namespace skyfang {

const GlobalFunctions::Operation& GlobalFunctions::FractionTest() {
    static const Operation test = [](double x) {
        const double frac = x - std::trunc(x);
        return frac > static_cast<double>(0.1f) && frac < static_cast<double>(0.9f);
    };
    return test;
}

std::string GlobalFunctions::ConvertCoins(float coins) {
    const Operation& hasTenths = FractionTest();
    struct Step { float divisor; const char* tenths; const char* whole; };
    static constexpr Step steps[] = {
        {1000000000.0f, "{0:0.0}B", "{0:0}B"},
        {1000000.0f, "{0:0.0}M", "{0:0}M"},
        {1000.0f, "{0:0.0}K", "{0:0}K"},
    };
    for (const Step& s : steps) {
        const float scaled = coins / s.divisor;
        if (scaled >= 1.0f) return sf::Format(hasTenths(scaled) ? s.tenths : s.whole, scaled);
    }
    return sf::Format("{0}", coins);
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

}  // namespace skyfang

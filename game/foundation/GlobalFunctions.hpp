#pragma once
// Small helpers every screen uses: coin amounts as short text, showing panels and
// putting localisation terms on texts.
#include <functional>
#include <string>
#include <vector>

#include "engine/i18n/Localize.hpp"

namespace sf { class Engine; class GameObject; class Text; }

namespace skyfang {

class GlobalFunctions {
public:
    GlobalFunctions() = delete;

    // The fraction test of ConvertCoins: true when the fractional part of x lies
    // strictly between 0.1f and 0.9f (single-precision constants compared in double).
    using Operation = std::function<bool(double)>;

    // 999 -> "999", 12.5 -> "12.5", 1500 -> "1.5K", 1950 -> "2K", 2.5e9 -> "2.5B";
    // negative amounts are written plainly.
    // decimalSeparator replaces the point ("1,5K" for a Russian player).
    static std::string ConvertCoins(float coins, char decimalSeparator = '.');
    // The same with the separator of the engine's current language.
    static std::string ConvertCoins(sf::Engine& engine, float coins);
    // Sets the object's active state; nothing for a null panel.
    static void PanelIsEnable(sf::GameObject* panel, bool isActive);
    // Puts targetTerm on localizeObject when the localisation data has a term of
    // exactly that name; otherwise the text stays as it was.
    static void SetTerm(sf::Localize* localizeObject, const std::string& targetTerm);
    // Shows the term on the text through the text's Localize (added the first time), so
    // the text follows every language change; without such a term, fallback as plain
    // text (the key when fallback is empty), which no language change overwrites.
    static void ShowTerm(sf::Text& text, const std::string& key, std::vector<sf::TermArg> args = {},
                         const std::string& fallback = {});

private:
    static const Operation& FractionTest();
};

}  // namespace skyfang

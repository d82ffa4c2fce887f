/*
 * Keeps an amount and its prefix beside a text, so that Write can rebuild the string both when Set
 * brings a new amount and when the language changes.
 */
#include "game/windows/CoinsText.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/GlobalFunctions.hpp"

namespace skyfang {

void CoinsText::Show(sf::Text& text, float coins, std::string prefix) {
    auto* c = text.GetComponent<CoinsText>();
    if (!c) c = &text.gameObject().AddComponent<CoinsText>();
    c->Set(coins, std::move(prefix));
}

void CoinsText::Set(float amount, std::string before) {
    coins = amount;
    prefix = std::move(before);
    // Subscribes once, however often Set runs; without a Localization service the flag stays false
    // and the next Set tries again.
    if (!subscribed)
        if (auto* loc = engine().Get<sf::Localization>()) {
            // Tied to this component's life.
            loc->LanguageChanged.Subscribe(*this, [this] { Write(); });
            subscribed = true;
        }
    Write();
}

void CoinsText::Write() {
    if (auto* t = GetComponent<sf::Text>()) t->text = prefix + GlobalFunctions::ConvertCoins(engine(), coins);
}

}  // namespace skyfang

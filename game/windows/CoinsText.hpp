#pragma once
// A text showing an amount of coins or diamonds as the coin-text rule writes it ("1.5K",
// "1,5K" in Russian). It writes the amount again as soon as the language changes, so the
// decimal separator never waits for the amount's next change.
#include <string>

#include "engine/core/Component.hpp"

namespace sf { class Text; }

namespace skyfang {

class CoinsText : public sf::Component {
public:
    // Shows prefix followed by the amount on the text (the component joins the text's
    // object the first time).
    static void Show(sf::Text& text, float coins, std::string prefix = {});

private:
    void Set(float amount, std::string before);
    void Write();

    float coins = 0;
    std::string prefix;
    bool subscribed = false;
};

}  // namespace skyfang

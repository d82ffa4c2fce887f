#pragma once
// The diamond balance (DiamondData.TotalDiamond of the save) for every room that pays
// or earns diamonds: shops, offline earnings, speed-up, wheel, chest.
//
//   if (!DiamondWallet::Spend(engine(), price)) { /* refused: note "not enough diamonds" */ }
//   DiamondWallet::Earn(engine(), 26);
//   if (auto* w = DiamondWallet::Of(engine())) w->Changed.Add(this, &MyLabel::OnDiamonds);
//
// Spend refuses a price above the balance (and a negative one) and changes nothing.
// The scene's DiamondController is the wallet component (it derives from it and shows
// the balance); without one the functions still work on the save, with no event.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace skyfang {

class DiamondWallet : public sf::Component {
public:
    sf::Event<float> Changed;  // the balance after each change made through the wallet

    static DiamondWallet* Of(sf::Engine& engine);
    // The balance; 0 without a save, and 0 for a balance that is negative or not a number.
    static float Balance(sf::Engine& engine);
    static bool CanSpend(sf::Engine& engine, int price);
    // Takes price from the balance; false and nothing changed when it is above it.
    static bool Spend(sf::Engine& engine, int price);
    // Adds amount (ignored when not above 0).
    static void Earn(sf::Engine& engine, int amount);
    // Raises Changed with the current balance (after a change made elsewhere).
    static void Notify(sf::Engine& engine);
};

}  // namespace skyfang

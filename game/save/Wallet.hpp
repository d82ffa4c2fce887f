#pragma once
// The player's coins and diamonds (CoinsData.TotalCoins and DiamondData.TotalDiamond of
// the save). Every change of either balance goes through here: the records keep their
// balance private, with the wallet as its only writer (the save file reads and writes
// it as before). The save store owns the one wallet of a run.
//
//   Wallet* w = Wallet::Of(engine());        // null without a save store
//   if (!w->Diamonds().Spend(WalletSource::WheelSpin, 150)) { /* refused: not enough */ }
//   w->Coins().Earn(WalletSource::MatchPay, 12);
//   w->Changed.Subscribe(*this, [this](Currency c, float balance) { ... });
//
// Spend refuses a price above the balance (and a negative one) and changes nothing.
// Earn ignores an amount that is not above 0, and a balance stops at MaxBalance rather
// than overflow to infinity (which the save file cannot hold). Each change, once made:
//  - raises Changed with the currency and the new balance;
//  - writes a log line, "coins: 12 earned from match_pay, 112 now" or
//    "diamonds: 150 spent on wheel_spin, 40 left" (a debug line, file only, for a
//    periodic source);
//  - adds a "wallet" event, the game's own, to analytics.jsonl:
//      {"event":"wallet","params":{"amount":-150,"balance":40.0,"currency":"diamonds",
//       "source":"wheel_spin"}}
//    amount is signed (a spend is negative) and balance is the balance after the
//    change, so the balance at the start plus each amount, added as the wallet adds
//    (in float), gives every logged balance and the saved one.
// A refused spend changes nothing and sends no event; it is logged.
//
// The balance clamps of a loaded save (ClampLoaded, called by SaveClamps) are the only
// other writes, and they keep what Earn and Spend rely on: a balance is a finite
// number of at least 0.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "game/save/WalletSource.hpp"

namespace sf { class Engine; }

namespace skyfang {

struct Data;

class Wallet {
public:
    static constexpr float MaxBalance = std::numeric_limits<float>::max();

    // One currency's balance and its two ways to change.
    class Purse {
    public:
        Currency Kind() const { return currency; }
        float Balance() const { return balance; }
        // price is at least 0 and not above the balance.
        bool CanSpend(int price) const;
        // Takes price from the balance; false, nothing changed and no event when
        // CanSpend(price) is false.
        bool Spend(WalletSource source, int price);
        // Adds amount; does nothing unless amount > 0.
        void Earn(WalletSource source, int amount);

    private:
        friend class Wallet;
        Purse(Wallet& w, Currency c, float& b) : wallet(w), currency(c), balance(b) {}
        Wallet& wallet;
        Currency currency;
        float& balance;
    };

    // The wallet of the engine's save store; null when there is none.
    static Wallet* Of(sf::Engine& engine);
    // Of(engine)->PurseOf(currency).CanSpend(price); false without a save store.
    static bool CanSpend(sf::Engine& engine, Currency currency, int price);
    // The save store makes it over its Data (the balances are read and written in place).
    Wallet(sf::Engine& engine, Data& data);
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    Purse& Coins() { return coins; }
    Purse& Diamonds() { return diamonds; }
    const Purse& Coins() const { return coins; }
    const Purse& Diamonds() const { return diamonds; }
    Purse& PurseOf(Currency c) { return c == Currency::Coins ? coins : diamonds; }

    // Raised after each change: the currency and its balance now.
    sf::Event<Currency, float> Changed;

    // A loaded save's balances to a finite number of at least 0; one line per change,
    // "CoinsData.TotalCoins -10 set to 0 (a balance is never negative)".
    static void ClampLoaded(Data& data, std::vector<std::string>& lines);

private:
    void Record(const Purse& purse, WalletSource source, int signedAmount);

    sf::Engine& engine;
    Purse coins;
    Purse diamonds;
};

}  // namespace skyfang

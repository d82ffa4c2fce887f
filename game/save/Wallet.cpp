/*
 * Changes the coin and diamond balances in place, inside the save's own records. Each purse holds
 * a reference to its balance and one to the wallet; a successful change goes through Record, which
 * logs it, reports it to analytics and then raises Changed. Loaded balances are clamped
 * separately, without any of these notices.
 */
#include "game/save/Wallet.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Analytics.hpp"
#include "game/save/DataSaver.hpp"

namespace skyfang {
namespace {

void ClampBalance(float& v, const char* field, std::vector<std::string>& lines) {
    // NaN fails the test too: it is no balance either.
    if (v >= 0 && v <= Wallet::MaxBalance) return;
    const float was = v;
    // Infinity becomes MaxBalance; -10, negative infinity and NaN become 0, since none of them
    // compares greater than the limit.
    v = v > Wallet::MaxBalance ? Wallet::MaxBalance : 0.0f;
    lines.push_back(v == 0 ? fmt::format("{} {} set to 0 (a balance is never negative)", field, was)
                           : fmt::format("{} {} set to {} (the largest balance)", field, was, v));
}

}  // namespace

Wallet* Wallet::Of(sf::Engine& engine) {
    auto* store = DataSaver::Instance(engine);
    // The store holds its wallet as an optional value, so the pointer returned is good only while
    // the store keeps that wallet.
    return store && store->wallet ? &*store->wallet : nullptr;
}

bool Wallet::CanSpend(sf::Engine& engine, Currency currency, int price) {
    auto* wallet = Of(engine);
    return wallet && wallet->PurseOf(currency).CanSpend(price);
}

// The purses bind to fields of data, so data must outlive the wallet and stay at the same address.
Wallet::Wallet(sf::Engine& e, Data& data)
    : engine(e),
      coins(*this, Currency::Coins, data.CoinsData.totalCoins),
      diamonds(*this, Currency::Diamonds, data.DiamondData.totalDiamond) {}

// Compared as double because float cannot hold every int: 16777217 would round to 16777216 and
// pass against a balance of 16777216.
bool Wallet::Purse::CanSpend(int price) const { return price >= 0 && static_cast<double>(price) <= balance; }

bool Wallet::Purse::Spend(WalletSource source, int price) {
    if (!CanSpend(price)) {
        sf::Log::Info("{}: {} for {} refused, {} held", NameOf(currency), price, NameOf(source), balance);
        return false;
    }
    // The check above guarantees price is not above the balance, so the result cannot fall below
    // 0.
    balance -= static_cast<float>(price);
    wallet.Record(*this, source, -price);
    return true;
}

void Wallet::Purse::Earn(WalletSource source, int amount) {
    if (amount <= 0) return;
    const float sum = balance + static_cast<float>(amount);
    balance = std::isfinite(sum) ? sum : MaxBalance;
    wallet.Record(*this, source, amount);
}

// Called after the balance has changed, so the figure read here is the new one.
void Wallet::Record(const Purse& purse, WalletSource source, int signedAmount) {
    const float balance = purse.Balance();
    const int level = IsPeriodic(source) ? 0 : 1;
    if (signedAmount < 0)
        sf::Log::Write(level, fmt::format("{}: {} spent on {}, {} left", NameOf(purse.Kind()), -signedAmount,
                                          NameOf(source), balance));
    else
        sf::Log::Write(level, fmt::format("{}: {} earned from {}, {} now", NameOf(purse.Kind()), signedAmount,
                                          NameOf(source), balance));
    if (auto* analytics = engine.Get<sf::Analytics>())
        analytics->ReportEvent("wallet", {{"currency", std::string(NameOf(purse.Kind()))},
                                          {"source", std::string(NameOf(source))},
                                          {"amount", signedAmount},
                                          {"balance", static_cast<double>(balance)}});
    // Raised last, once the change is logged and reported; a handler that spends or earns again
    // therefore has its own records written after this one's.
    Changed.Raise(purse.Kind(), balance);
}

void Wallet::ClampLoaded(Data& data, std::vector<std::string>& lines) {
    ClampBalance(data.CoinsData.totalCoins, "CoinsData.TotalCoins", lines);
    ClampBalance(data.DiamondData.totalDiamond, "DiamondData.TotalDiamond", lines);
}

}  // namespace skyfang

/*
 * Pays from and adds to the save's diamond total, which TotalOf looks up again on each call. Spend
 * and Earn start from Balance, then Notify raises Changed if the scene has a wallet.
 */
#include "game/save/DiamondWallet.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/save/DataSaver.hpp"

namespace skyfang {
namespace {

float* TotalOf(sf::Engine& engine) {
    auto* saver = DataSaver::Instance(engine);
    return saver ? &saver->Saver.DiamondData.TotalDiamond : nullptr;
}

}  // namespace

DiamondWallet* DiamondWallet::Of(sf::Engine& engine) { return engine.FindObjectOfType<DiamondWallet>(); }

float DiamondWallet::Balance(sf::Engine& engine) {
    const float* total = TotalOf(engine);
    return total && std::isfinite(*total) && *total > 0 ? *total : 0.0f;
}

bool DiamondWallet::CanSpend(sf::Engine& engine, int price) {
    // Compared as double because float cannot hold every int: 16777217 would round to 16777216 and
    // pass against that balance.
    return price >= 0 && TotalOf(engine) && static_cast<double>(price) <= Balance(engine);
}

bool DiamondWallet::Spend(sf::Engine& engine, int price) {
    if (!CanSpend(engine, price)) return false;
    float* total = TotalOf(engine);
    *total = Balance(engine) - static_cast<float>(price);
    sf::Log::Info("diamonds: {} spent, {} left", price, *total);
    Notify(engine);
    return true;
}

// A stored total of -5 counts as 0 through Balance, so earning 26 gives 26, not 21.
void DiamondWallet::Earn(sf::Engine& engine, int amount) {
    float* total = TotalOf(engine);
    if (!total || amount <= 0) return;
    *total = Balance(engine) + static_cast<float>(amount);
    sf::Log::Info("diamonds: {} earned, {} now", amount, *total);
    Notify(engine);
}

void DiamondWallet::Notify(sf::Engine& engine) {
    if (auto* w = Of(engine)) w->Changed.Raise(Balance(engine));
}

}  // namespace skyfang

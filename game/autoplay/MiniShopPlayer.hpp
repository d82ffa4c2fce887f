#pragma once
// The built-in player at the mini shop: now and then, while a cell is free, it opens the
// shop (at most every 30 s), buys one dragon there and closes it. It buys a free video
// dragon first, then a diamond offer the balance pays, then the cheapest unlocked card
// the coins pay; video and diamond dragons only from unlocked cards too, as a locked
// card's dragon would skip the levels between in a single tap.
#include "engine/core/Handle.hpp"

namespace skyfang {

class MiniShop;
class ModalWindow;

class MiniShopPlayer {
public:
    explicit MiniShopPlayer(sf::Handle<MiniShop> shop) : mini(shop) {}

    // The idle action: opens the shop; false when it is not the time.
    bool Open(double now);
    // A look at the open shop window: one purchase, then the window is closed.
    void Look(ModalWindow& window);

private:
    bool Buy();

    sf::Handle<MiniShop> mini;
    bool bought = false;
    double openedAt = -1000;
};

}  // namespace skyfang

#pragma once
// What the hangar's built-in player reads and presses: the hangar's controllers and
// windows, wired by the hangar's builder. A feature left empty is one the player leaves
// alone (its actions do nothing, its windows are closed).
#include "engine/core/Handle.hpp"

namespace skyfang {

class BookOfDragons;
class ChestController;
class DiamondController;
class EvolutionController;
class GiftController;
class MergeController;
class MiniShop;
class OfflineEarningsController;
class RateUs;
class RewardController;
class ShopController;
class SpeedUpController;
class SpinController;
class Tasks;
class TutorialSteps;

struct HangarFeatures {
    sf::Handle<MergeController> merge;
    sf::Handle<ShopController> shop;
    sf::Handle<Tasks> tasks;
    sf::Handle<GiftController> gifts;
    sf::Handle<SpinController> wheel;
    sf::Handle<SpeedUpController> speedUp;
    sf::Handle<DiamondController> diamonds;
    sf::Handle<OfflineEarningsController> offline;
    sf::Handle<BookOfDragons> book;
    sf::Handle<MiniShop> miniShop;
    sf::Handle<ChestController> chest;
    sf::Handle<EvolutionController> evolution;
    sf::Handle<RateUs> rateUs;
    sf::Handle<RewardController> noMoney;
    sf::Handle<TutorialSteps> tutorial;
};

}  // namespace skyfang

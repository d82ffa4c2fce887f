#pragma once
// A gift box on a hangar cell, over the hidden dragon it holds. An ordinary gift
// (ShowWindow true) opens on the first tap: the dragon shows and the box goes. A super
// gift's first tap opens the gift window (its controller's). Taps do nothing while any
// hangar window is open. Every 7 s the box wiggles. DestroyWithDragon() takes the box
// and its hidden dragon away together and frees the cell, so no invisible dragon is
// left to overwrite the cell later.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/PointerHandler.hpp"

namespace skyfang {

struct CellView;

struct Cell;
class GiftController;

class Gift : public sf::Component, public sf::PointerHandler {
public:
    bool ShowWindow = false;
    bool Super() const { return super; }
    Cell* cell = nullptr;
    CellView* view = nullptr;  // what the hangar shows on that cell
    sf::Handle<sf::GameObject> currentModel;  // the cell's dragon, hidden under the box
    sf::Handle<sf::GameObject> mainModel;     // the cell's dragon model
    sf::Handle<GiftController> giftController;
    static constexpr float timer = 7;

    void SetValue(Cell& c, CellView* view, bool isSuper);
    void OnShowWindow();
    // On pause (true) and resume (false), and at quit (true): a saved hangar holds no
    // gift cells.
    void AllDestroy(bool reset);
    void DestroyWithDragon();

    void OnStart() override;
    void Update() override;
    void OnAppPause(bool paused) override { AllDestroy(paused); }
    void OnQuit() override { AllDestroy(true); }
    void OnPointerUp(sf::PointerEvent&) override { OnShowWindow(); }
    void OnPointerDown(sf::PointerEvent&) override {}

private:
    bool super = false;
    float currentTime = 0;
};

}  // namespace skyfang

#pragma once
// The whole game, headless, with a save prepared in memory before the hangar scene is
// built, and the hangar's parts at hand. Pointer helpers aim at world points through
// the scene's main camera.
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/save/Data.hpp"
#include "game/save/DataSaver.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/hangar/Trash.hpp"
#include "support/HeadlessGame.hpp"

#include "game/foundation/CellViews.hpp"

namespace sftest {

inline GameSetup HangarSetup(GameSetup s = {}) {
    s.deviceMemoryMb = 8000;  // the short loading screen
    return s;
}

class HangarGame {
public:
    explicit HangarGame(GameSetup setup = {}) : game(HangarSetup(std::move(setup))) {}

    skyfang::Data& Save() { return skyfang::DataSaver::Instance(game.engine())->Saver; }
    // A busy cell i holding a dragon of level index `index` in the save.
    void PutDragon(size_t i, int index) {
        auto& cells = Save().CellData.Cells;
        if (cells.size() <= i) cells.resize(i + 1);
        cells[i].IsBusy = true;
        cells[i].Index = index;
    }
    // Builds the hangar and waits for the loading cover to go.
    void Open() {
        game.LoadScene("Merge");
        game.StepSeconds(2.3);
    }
    skyfang::MergeController& Controller() { return *game.engine().FindObjectOfType<skyfang::MergeController>(); }
    skyfang::ShopController& Shop() { return *game.engine().FindObjectOfType<skyfang::ShopController>(); }
    std::vector<skyfang::Merge*> Dragons() { return game.engine().FindObjectsOfType<skyfang::Merge>(); }
    skyfang::Merge* DragonOn(size_t cell) {
        for (auto* d : Dragons())
            if (d->cell == &Save().CellData.Cells[cell] && !d->Destroyed()) return d;
        return nullptr;
    }
    sf::Vec2 ScreenOf(sf::Vec3 world) {
        auto* cam = game.engine().Get<sf::Graphics>()->MainCamera();
        const sf::Vec3 s = cam->WorldToScreen(world);
        return {s.x, s.y};
    }
    // What the hangar shows on cell i (its dragon, its markers).
    skyfang::CellView& View(size_t i) { return skyfang::CellViews::Of(game.engine())->At(i); }
    skyfang::CellView& View(const skyfang::Cell& cell) { return View(Save().CellData.IndexOf(cell)); }
    sf::Vec2 CellOnScreen(size_t cell) { return ScreenOf(Save().CellData.Cells[cell].CellGO); }
    sf::Vec2 TrashOnScreen() {
        auto* trash = game.engine().FindObjectOfType<skyfang::Trash>();
        auto r = trash->gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Press on a world point, move there in steps, hold a moment, release.
    void DragTo(sf::Vec2 from, sf::Vec2 to) {
        game.PointerDown(from);
        game.Step();
        for (int i = 1; i <= 10; ++i) {
            game.PointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
            game.Step();
        }
        game.Step(3);  // a physics step for the trigger to meet what lies under it
        game.PointerUp(to);
        game.Step();
    }
    int BusyCells() {
        int n = 0;
        for (auto& c : Save().CellData.Cells) n += c.IsBusy ? 1 : 0;
        return n;
    }
    int OpenCells() {
        int n = 0;
        for (auto& c : Save().CellData.Cells) n += c.IsOpen ? 1 : 0;
        return n;
    }

    HeadlessGame game;
};

}  // namespace sftest

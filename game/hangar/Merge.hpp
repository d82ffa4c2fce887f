#pragma once
// A dragon standing on the hangar field. It pays coins every payout interval of its controller
// seconds (1.5 times its configured payout, cut to a whole number) with a floating
// label, and the player can press it, drag it and drop it:
//   - on a dragon of the same level: both slide together for 0.48 s; then, in one
//     step, this dragon's cell becomes free, OnMerge(level index, partner's cell) is
//     raised (the hangar controller creates the next level there) and both are
//     destroyed. Until then the save holds both dragons: a merge is all or nothing;
//   - on the showcase (tag "Player"): OnUpdate(level index), and back to its cell;
//   - on the trash: the trash rejects it, its cell becomes free, it is destroyed,
//     no coins come back;
//   - anywhere else: back to its cell.
// The partner and the showcase are what the dragon's trigger touches at the release.
// The hangar controller creates dragons already linked to their cell and markers.
// The cell is an entry of the save's cell list, whose size is fixed once the cells
// controller has run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf {
class ParticleSystem;
class WorldText;
}

namespace skyfang {

class MergeController;

struct Cell;
struct CoinsTable;
class Trash;

class Merge : public sf::Component, public sf::PointerHandler {
public:
    // Set by the MergeController that made it.
    sf::Handle<MergeController> controller;
    sf::Handle<Trash> trashHandle;
    sf::Handle<sf::WorldText> MoneyText;   // coins per payout; floats up at each payout
    sf::Handle<sf::WorldText> LevelText;   // the level number (found among the children at start)
    std::string psGrow = "PsGrow";         // effect template where a merged dragon appears
    sf::Handle<sf::GameObject> Level;      // the level badge, hidden during a merge
    Cell* cell = nullptr;
    sf::Vec3 screenSpace;
    sf::Vec3 offset;
    sf::Handle<sf::ParticleSystem> PsSelected;
    sf::Handle<sf::ParticleSystem> PsDeselected;
    sf::Handle<sf::GameObject> PsStart;
    int Index = 0;
    int Supplement = 0;
    sf::Handle<Merge> merge;                // the merge partner currently touched
    std::vector<sf::Handle<Merge>> merges;  // same-level dragons lit while this one is held
    float currentTime = 0;
    sf::Event<int, Cell*> OnMerge;
    sf::Event<int> OnUpdate;
    sf::Handle<sf::GameObject> model;       // the showcase currently touched
    sf::Vec3 startPositionMoneyText;
    sf::Handle<sf::GameObject> rectMoneyText;
    int NewInd = 0;
    float curSuppliment = 0;

    static constexpr float offsetX = 0.7f;
    static constexpr float duration = 0.24f;
    int normalIndex() const { return Index + 1; }

    // Whether a gift reward window is open (the gifts may set it). Any open ModalWindow
    // holds the dragons too, without this hook.

    // The physics layer "BotCollider", on which dragons and the showcase meet.
    static int ColliderLayer(sf::Engine& engine);
    // The scene's trash, if any.
    Trash* trash() const { return trashHandle.Get(); }
    bool IsMerging() const { return merging; }
    bool IsHeld() const { return held; }

    void Selected();
    void Deselected();
    void MoneyAnimationText();
    void Die();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(sf::Collider& other) override;
    void OnTriggerExit(sf::Collider& other) override;

    void OnPointerDown(sf::PointerEvent& e) override;
    void OnBeginDrag(sf::PointerEvent&) override {}
    void OnPointerDrag(sf::PointerEvent& e) override;
    void OnPointerUp(sf::PointerEvent& e) override;
    float DragThreshold() const override { return 0; }

private:
    float PayoutSeconds() const;
    void MouseUp(sf::Vec2 pointer);
    void MouseDrag(sf::Vec2 pointer);
    void Release();
    bool PointerOnGround(sf::Vec2 pointer, sf::Vec3& out) const;
    bool RewardWindowOpen();
    void HideLabels();
    void BackToCell();
    sf::Routine MergeDragons(sf::Handle<Merge> partner);
    void NewDragon(Merge& partner);

    const CoinsTable* coinsController = nullptr;
    bool held = false;
    bool merging = false;
};

}  // namespace skyfang

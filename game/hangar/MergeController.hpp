#pragma once
// The centre of the hangar: puts the saved dragons back on their cells, creates new
// dragons (bought, rewarded, merged), opens cells as the highest dragon level grows,
// carries out merges and announces each newly reached level (the new-level panel,
// OnMerge, the "skin_unlock" report). It also keeps the showcase, the large model of
// the dragon the player takes into the arena; every start resets it to IndexSkin.
//
// Scene fields are set by the scene builder before the first frame; a missing one
// is skipped. Level indices past the model list wrap round for the models only.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/foundation/CellViews.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Button;
class Image;
class Localize;
class ParticleSystem;
class Text;
class Transform;
}

namespace skyfang {

class Trash;

struct Cell;
struct CellData;
struct CellsSettings;
struct Data;
struct DragonNameTable;
struct SkinsTable;
struct TaskData;
class CellsController;
class Merge;
class ShopController;

class MergeController : public sf::Component {
public:
    std::vector<sf::Handle<sf::GameObject>> redPoints;  // notification dots
    std::string bot = "MergeDragon";                    // the dragon template
    sf::Handle<sf::GameObject> model;                   // the showcase
    sf::Handle<sf::GameObject> unlockedPanelModel;      // model holder of the new-level panel
    std::string ps = "PsStart";                         // appearance effect template
    sf::Handle<sf::GameObject> unlockedPanel;
    sf::Handle<sf::Button> closeUnlockedPanel;
    sf::Handle<sf::ParticleSystem> psUnlockedPanel;
    sf::Handle<sf::GameObject> mainCanvas;
    sf::Handle<sf::Text> name;
    sf::Handle<sf::Text> description;
    sf::Handle<sf::Text> unlockedName;                  // the new level's name on the panel

    sf::Event<int, sf::GameObject*> Upd;  // the showcase changed: level index and its model copy
    sf::Event<> OnMerge;                  // a merge reached a new highest level
    sf::Event<> OnClosedPanel;

    sf::Handle<ShopController> shop;
    sf::Handle<CellsController> cells;

    // Places a level `index` dragon on the first free cell; with none free it is owed
    // (CellData.Owed) and placed by Update once a cell frees.
    void BuySkin(int index, std::string dragonModel);
    // Records a dragon the player is owed in the save (a feature leaving the hangar, or
    // the game quitting, with a reward it could not place yet).
    static void Owe(CellData& cells, int index);
    // Creates a dragon of level index on the cell; null when the template is missing.
    skyfang::Merge* CreateSkin(int index, Cell& cell);
    void Merge(int index, Cell* cell);
    void ChangeCells(int index);
    void UpdModel(int indexSkin);
    void UpdModel(const std::string& dragonModel);
    void ClosePanel();

    // The NumberOfCells row that applies at a level index (0 when none does).
    static int LayoutRow(const CellsSettings& settings, int index);
    // Every dragon this controller created that still stands.
    std::vector<skyfang::Merge*> Dragons() const;
    // The dragons on the field a player can touch now (not hidden), as they were made.
    std::vector<skyfang::Merge*> FieldDragons() const;
    sf::Handle<Trash> trash;  // wired by the builder; handed to each dragon made
    // The seconds every dragon of this hangar waits between two payouts: 1, or 0.5
    // while a speed-up runs (the SpeedUpController sets it).
    float payoutInterval = 1.0f;
    bool PanelOpen() const;

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    // What the hangar shows on a cell of the save's list (a spare view when none is built).
    CellView& ViewOf(const Cell& cell);

private:
    CellView spareView;  // takes what is written for a cell without a view
    int ModelRow(int index) const;
    int ModelForLevel(int level) const;
    void RestoreDragons();
    void ReportSkinUnlock();

    const SkinsTable* skinsController = nullptr;
    const CellsSettings* cellsSettings = nullptr;
    const DragonNameTable* scName = nullptr;
    CellData* cellData = nullptr;
    Data* dataSaver = nullptr;
    TaskData* taskData = nullptr;
    sf::Handle<sf::Localize> localizeName;
    sf::Handle<sf::Localize> localizeDescription;
    std::vector<sf::Handle<skyfang::Merge>> merges;
    sf::Subscription closeClick;
};

}  // namespace skyfang
